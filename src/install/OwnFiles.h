#pragma once

#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace install {

// The files that the install run must never write: the data file it is reading, the program's
// own file and the run's open log. A package installed into its own folder could otherwise
// name any of them as a destination and empty it while it is in use. Destinations are compared
// by which file they are, not by spelling, since letter case, short names, ".." and junctions
// all reach the same file.
class OwnFiles {
public:
    // Learns the identities once: the open data file's, the program file's if it has one, and
    // the log's if there is one.
    OwnFiles(platform::Platform& platform, platform::ReadableFile& data,
             const std::optional<platform::FileIdentity>& log);

    // Returns when `destination` is none of them. Throws platform::Error("Cannot create file
    // DESTINATION") for one of them, naming the path so that the user can see which file was kept.
    void requireOther(const std::string& destination) const;

private:
    platform::Platform& platform_;
    std::vector<platform::FileIdentity> identities_;
};

}  // namespace install

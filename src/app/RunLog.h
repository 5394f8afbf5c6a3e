#pragma once

#include "platform/Platform.h"

#include <memory>
#include <string>

namespace setup {

// The log of one run: a line per event, each after the local time. Lines go straight to the
// file as they come, so that a run that stops leaves a log of how far it got. A log that was
// not asked for takes every line and writes nothing.
class RunLog {
public:
    RunLog() = default;

    // Creates the log file `name`, or with an empty name a new file in the user's temporary
    // folder named after the date and a counter. An existing file is never overwritten: a name
    // that is taken throws IoError(FileExists), as does a day with every counter taken.
    static RunLog create(platform::Platform& platform, const std::string& name);

    // Writes one line; throws IoError when the file takes less than all of it.
    void write(const std::string& event);

    // The log file's path; empty when there is none.
    const std::string& path() const { return path_; }

private:
    RunLog(platform::Platform& platform, std::unique_ptr<platform::File> file, std::string path);

    platform::Platform* platform_ = nullptr;
    std::unique_ptr<platform::File> file_;
    std::string path_;
};

}  // namespace setup

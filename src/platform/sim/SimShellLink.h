#pragma once

#include "platform/Platform.h"

#include <string>

namespace platform::sim {

// A shortcut saved as a small text file, one field a line: "target=", "arguments=" and
// "workdir=" followed by the values set.
class SimShellLink : public ShellLink {
public:
    // Saves through `platform`, which must outlive the link.
    explicit SimShellLink(Platform& platform);

    void setPath(const std::string& target) override;
    void setArguments(const std::string& arguments) override;
    void setWorkingDirectory(const std::string& directory) override;
    void save(const std::string& linkPath) override;

private:
    Platform& platform_;
    std::string target_;
    std::string arguments_;
    std::string workingDirectory_;
};

}  // namespace platform::sim

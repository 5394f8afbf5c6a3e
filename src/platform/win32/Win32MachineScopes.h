#pragma once

#include "platform/MachineScopes.h"

namespace platform {
class Platform;
}

namespace platform::win32 {

// Whom an install is for, on Windows itself: the process token's elevation, the shell's known
// folders, and an elevated start through the shell's "runas"
// verb, which shows the elevation prompt. `platform` names the program to start again.
class Win32MachineScopes final : public MachineScopes {
public:
    explicit Win32MachineScopes(Platform& platform) : platform_(platform) {}

    bool isElevated() override;
    std::string userProgramFilesFolder() override;
    std::string commonProgramsFolder() override;
    std::string programFilesFolder() override;
    std::optional<std::string> programFiles64Folder() override;
    std::optional<int> runElevated(const std::string& arguments) override;

private:
    Platform& platform_;
};

}  // namespace platform::win32

#pragma once

namespace platform {
class MachineScopes;
class Platform;
}  // namespace platform

namespace setup {

struct CommandLine;

// What the start-up needs to know of the machine and of this process before it decides.
struct MachineFacts {
    // The process runs elevated (see MachineScopes::isElevated).
    bool elevated = false;
    // Windows has a program files folder for 64-bit programs.
    bool windows64 = true;
    // The run removes the installation in the program's folder (see runsAsUninstaller).
    bool uninstaller = false;
    // For the uninstaller: that installation is proven to be for all users.
    bool installedForAllUsers = false;
};

// The facts of this process started with `line`. Only the uninstaller looks for its install.
MachineFacts readMachineFacts(platform::Platform& platform, platform::MachineScopes& machine, const CommandLine& line);

}  // namespace setup

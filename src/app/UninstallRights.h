#pragma once

#include "app/CommandLine.h"

namespace platform {
class MachineScopes;
class Platform;
}  // namespace platform

namespace setup {

// What an uninstall run does about the rights that its install's scope needs.
enum class UninstallRights {
    // Remove here: the install is the current user's, or this process runs elevated, or no
    // installation can be proved (which the run itself then reports).
    Enough,
    // Start the uninstaller again elevated and end with its exit code.
    StartElevated,
    // Stop: the install is for all users, and this process is the one started elevated that
    // came up without elevation (User Account Control is off).
    Refuse,
};

// Decides, before anything is logged or removed, for the uninstaller started with `line`.
// Without `machine` every install is the current user's.
UninstallRights uninstallRights(platform::Platform& platform, platform::MachineScopes* machine,
                                const CommandLine& line);

}  // namespace setup

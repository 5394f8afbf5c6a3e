#pragma once

#include "app/CommandLine.h"
#include "app/PackageFacts.h"
#include "install/InstallScope.h"

#include <optional>
#include <string>

namespace platform {
class MachineScopes;
class Platform;
}  // namespace platform

namespace setup {

// What a run does about whom it installs for.
struct ScopeChoice {
    enum class Action {
        // Install in `scope`, offering `defaultDirectory` (empty: the window's own default).
        Install,
        // Start the program again elevated and end with its exit code.
        StartElevated,
        // Stop: the run cannot be for all users (`problem` says why).
        Refuse,
    };
    Action action = Action::Install;
    install::InstallScope scope;
    std::string defaultDirectory;
    std::string problem;
};

// The scope of a run started with `line` for the package of `facts`. An elevated process given no
// scope switch installs as the installer always has; one without elevation installs for the
// current user, into the user's own programs folder, which is made when missing unless the command
// line chose another directory (a run refused there then leaves nothing made). All users needs
// elevation: a process without it is started again elevated, unless it is that start already
// (UAC is off), which is refused. An install of 64-bit programs for all users goes into the
// program files folder for 64-bit programs, with its entry in the registry's 64-bit view.
ScopeChoice chooseScope(const CommandLine& line, PackageFacts& facts, platform::Platform& platform,
                        platform::MachineScopes& machine);

// Why the package of `facts` cannot be installed on this Windows at all: 64-bit programs on
// 32-bit Windows. Nothing when it can.
std::optional<std::string> unfitWindows(PackageFacts& facts, platform::MachineScopes& machine);

}  // namespace setup

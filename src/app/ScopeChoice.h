#pragma once

#include "app/StartDecision.h"
#include "install/InstallScope.h"

#include <string>

namespace platform {
class MachineScopes;
class Platform;
}  // namespace platform

namespace setup {

// Whom a run installs for, and the directory it offers (empty: the window's own default).
struct ScopeChoice {
    install::InstallScope scope;
    std::string defaultDirectory;
};

// Carries out `plan` on this machine: the folders of its scope, and the user's own programs
// folder made when the plan offers it and it is missing (a run refused there then leaves nothing
// made); one that cannot be made is not offered, and the run meets what stands in its way at its
// usual default instead.
ScopeChoice chooseScope(const InstallPlan& plan, platform::Platform& platform, platform::MachineScopes& machine);

}  // namespace setup

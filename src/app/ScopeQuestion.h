#pragma once

#include <optional>
#include <string>

namespace platform {
class MachineScopes;
class Platform;
}  // namespace platform
namespace ui {
class Backend;
}

namespace setup {

struct CommandLine;

// Whether a run asks its user whom to install for: a wizard's install without elevation and
// without a scope switch, where all users are one elevation prompt away.
bool asksWhomToInstallFor(const CommandLine& line, platform::MachineScopes& machine);

// Asks whether to install `programName` for all users, before any window shows. "Yes" starts the program again
// elevated for all users with `commandLine` (what follows the program's name) and returns that
// run's exit code; a refused prompt asks again. "No" returns nothing: the run goes on for the
// current user.
std::optional<int> askWhomToInstallFor(ui::Backend& backend, platform::Platform& platform,
                                       platform::MachineScopes& machine, const std::string& programName,
                                       const std::string& commandLine);

}  // namespace setup

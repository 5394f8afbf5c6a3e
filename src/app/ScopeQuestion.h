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

// Asks whether to install `programName` for all users, before any window shows. "Yes" starts the
// program again elevated with `elevatedArguments` (what follows the program's name) and returns
// that run's exit code; a refused prompt asks again. "No" returns nothing: the run goes on for
// the current user.
std::optional<int> askWhomToInstallFor(ui::Backend& backend, platform::Platform& platform,
                                       platform::MachineScopes& machine, const std::string& programName,
                                       const std::string& elevatedArguments);

}  // namespace setup

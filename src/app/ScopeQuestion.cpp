/*
 * Puts the all-users question in an application of its own, which ends with the call, and repeats
 * it until the user declines or an elevated run has given its exit code.
 */
#include "app/ScopeQuestion.h"

#include "app/Installer.h"
#include "platform/MachineScopes.h"
#include "ui/Application.h"

namespace setup {

std::optional<int> askWhomToInstallFor(ui::Backend& backend, platform::Platform& platform,
                                       platform::MachineScopes& machine, const std::string& programName,
                                       const std::string& elevatedArguments)
{
    ui::Application application(backend, platform);
    application.setTitle(ApplicationTitle);
    const std::string question = "Install " + programName +
                                 " for all users of this computer? That needs administrator rights. "
                                 "Choose No to install it only for you.";
    // Tests whether a code came back, not its value, so 0 ends the loop too.
    while (application.confirm(question)) {
        if (const auto exitCode = machine.runElevated(elevatedArguments))
            return exitCode;
    }
    return std::nullopt;
}

}  // namespace setup

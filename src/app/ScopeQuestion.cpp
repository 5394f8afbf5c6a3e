#include "app/ScopeQuestion.h"

#include "app/CommandLine.h"
#include "app/Installer.h"
#include "platform/MachineScopes.h"
#include "ui/Application.h"

namespace setup {

bool asksWhomToInstallFor(const CommandLine& line, platform::MachineScopes& machine)
{
    return line.display == Display::Wizard && line.scope == ScopeSwitch::Unchosen && !line.relaunched &&
           !machine.isElevated();
}

std::optional<int> askWhomToInstallFor(ui::Backend& backend, platform::Platform& platform,
                                       platform::MachineScopes& machine, const std::string& programName,
                                       const std::string& commandLine)
{
    ui::Application application(backend, platform);
    application.setTitle(ApplicationTitle);
    const std::string question = "Install " + programName +
                                 " for all users of this computer? That needs administrator rights. "
                                 "Choose No to install it only for you.";
    // Our switches go first, since /D= takes the rest of the line.
    const std::string elevatedLine =
        std::string(RelaunchedSwitch) + " /ALLUSERS" + (commandLine.empty() ? "" : " " + commandLine);
    while (application.confirm(question)) {
        if (const auto exitCode = machine.runElevated(elevatedLine))
            return exitCode;
    }
    return std::nullopt;
}

}  // namespace setup

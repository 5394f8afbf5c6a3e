#include "app/Program.h"

#include "app/Version.h"
#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/Installer.h"
#include "app/LoggedBackend.h"
#include "app/LoggedMachineScopes.h"
#include "app/LoggedPlatform.h"
#include "app/RunLog.h"
#include "app/ScopeChoice.h"
#include "app/UnattendedRun.h"
#include "app/UninstallProgram.h"
#include "platform/Error.h"

#include <optional>

namespace setup {

namespace {

void tell(const std::function<void(ui::Application&)>& started, ui::Application& application)
{
    if (started)
        started(application);
}

// A command line that cannot be followed: said in the error box unless the run was to be silent.
int refuse(ui::Backend& backend, platform::Platform& system, const CommandLine& line, const std::string& problem)
{
    if (line.display == Display::Wizard) {
        ui::Application application(backend, system);
        application.setTitle(ApplicationTitle);
        application.showError(platform::Error(problem));
    }
    return CouldNotStart;
}

// While it lives, a log that stops taking lines is told in an error box of the wizard's
// display. A silent run has nobody to tell, and its exit code stays the install's own.
class LogFailureBox {
public:
    LogFailureBox(ui::Application& application, RunLog& log) : log_(log)
    {
        log.setFailureReport(
            [&application](const std::string& message) { application.showError(platform::Error(message)); });
    }
    ~LogFailureBox() { log_.setFailureReport(nullptr); }

    LogFailureBox(const LogFailureBox&) = delete;
    LogFailureBox& operator=(const LogFailureBox&) = delete;

private:
    RunLog& log_;
};

// The wizard's scope, and the directory that its window starts in: the one the command line
// gives, or else the scope's.
void prepare(Installer& installer, const CommandLine& line, const ScopeChoice& choice)
{
    installer.setScope(choice.scope);
    if (line.directory)
        installer.presetDirectory(*line.directory);
    else if (!choice.defaultDirectory.empty())
        installer.presetDirectory(choice.defaultDirectory);
}

int runWizard(ui::Backend& backend, platform::Platform& platform, const CommandLine& line, RunLog& log,
              const ScopeChoice& choice, const std::function<void(ui::Application&)>& started)
{
    Installer installer(backend, platform);
    installer.useExitCodes();
    installer.setLog(log);
    prepare(installer, line, choice);
    tell(started, installer.application());
    const LogFailureBox failureBox(installer.application(), log);
    const RunEnding ending = installer.run();
    log.write(ending.resultLine);
    return ending.code;
}

// A run that cannot go on for whom it was started: the prompt for all users refused (exit code
// 2) or an install for all users that cannot be had (1). Said in the log, and in the error box
// unless the run was to be silent.
int stopBeforeInstalling(ui::Backend& backend, platform::Platform& system, const CommandLine& line, RunLog& log,
                         const std::string& why, bool promptRefused)
{
    log.write("Error: " + why);
    const auto outcome = promptRefused ? install::InstallOutcome{install::InstallOutcome::Ending::LeftBeforeCopy,
                                                                 nullptr, install::RunStage::Starting}
                                       : install::InstallOutcome::failed(std::make_exception_ptr(platform::Error(why)),
                                                                         install::RunStage::Starting);
    const RunEnding ending = endingOf(outcome);
    if (line.display == Display::Wizard) {
        ui::Application application(backend, system);
        application.setTitle(ApplicationTitle);
        application.showError(platform::Error(why));
    }
    log.write(ending.resultLine);
    return ending.code;
}

}  // namespace

int runProgram(ui::Backend& backend, platform::Platform& platform, platform::MachineScopes& machine,
               const std::string& commandLine, const std::function<void(ui::Application&)>& started)
{
    const CommandLine line = parseCommandLine(commandLine);
    const bool uninstalling = runsAsUninstaller(platform, line);
    if (!line.anySwitch && !uninstalling) {
        Installer installer(backend, platform);
        prepare(installer, line, chooseScope(line, platform, machine));
        tell(started, installer.application());
        return installer.run().code;
    }
    if (line.problem)
        return refuse(backend, platform, line, *line.problem);
    if (uninstalling && line.directory)
        return refuse(backend, platform, line, "/DIR and /D choose where to install; an uninstall takes none");
    if (uninstalling && line.scope != ScopeSwitch::Unchosen)
        return refuse(backend, platform, line,
                      "/ALLUSERS and /CURRENTUSER choose whom an install is for; an uninstall takes neither");
    if (line.help) {
        ui::Application application(backend, platform);
        application.setTitle(ApplicationTitle);
        application.showInformation(CommandLineHelp);
        return Installed;
    }

    ScopeChoice choice;
    bool promptRefused = false;
    if (!uninstalling) {
        choice = chooseScope(line, platform, machine);
        if (choice.action == ScopeChoice::Action::StartElevated) {
            // Before the log is made, which the elevated run makes in its turn. Our switch goes
            // first, since /D= takes the rest of the line.
            if (const auto exitCode = machine.runElevated(std::string(RelaunchedSwitch) + " " + commandLine))
                return *exitCode;
            promptRefused = true;
        }
    }

    RunLog log;
    if (line.logFile) {
        try {
            log = RunLog::create(platform, *line.logFile);
        } catch (const std::exception& error) {
            const std::string name = line.logFile->empty() ? "in " + platform.temporaryDirectory() : *line.logFile;
            return refuse(backend, platform, line, "The log " + name + " cannot be made: " + error.what());
        }
    }
    log.write("Command line: " + commandLine);
    log.write(std::string("Program version: ") + ProgramVersion);

    if (promptRefused)
        return stopBeforeInstalling(backend, platform, line, log,
                                    "Installing for all users needs administrator rights, which were not given", true);
    if (choice.action == ScopeChoice::Action::Refuse)
        return stopBeforeInstalling(backend, platform, line, log, choice.problem, false);

    LoggedPlatform loggedPlatform(platform, log);
    LoggedBackend loggedBackend(backend, log);
    std::optional<LoggedMachineScopes> loggedMachine;
    if (choice.scope.machine) {
        loggedMachine.emplace(*choice.scope.machine, log);
        choice.scope.machine = &*loggedMachine;
    }
    if (uninstalling) {
        ui::Application application(loggedBackend, loggedPlatform);
        application.setTitle(ApplicationTitle);
        tell(started, application);
        std::optional<LogFailureBox> failureBox;
        if (line.display == Display::Wizard)
            failureBox.emplace(application, log);
        return runUninstaller(application, line, log);
    }
    if (line.display == Display::Wizard)
        return runWizard(loggedBackend, loggedPlatform, line, log, choice, started);
    ui::Application application(loggedBackend, loggedPlatform);
    application.setTitle(ApplicationTitle);
    tell(started, application);
    return runUnattended(application, line, log, choice);
}

}  // namespace setup

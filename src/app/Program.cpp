#include "app/Program.h"

#include "app/Version.h"
#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/Installer.h"
#include "app/LoggedBackend.h"
#include "app/LoggedMachineScopes.h"
#include "app/LoggedPlatform.h"
#include "app/PackageFacts.h"
#include "app/RunLog.h"
#include "app/ScopeChoice.h"
#include "app/ScopeQuestion.h"
#include "app/UnattendedRun.h"
#include "app/UninstallProgram.h"
#include "app/UninstallRights.h"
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
              const ScopeChoice& choice, PackageFacts& package, const std::function<void(ui::Application&)>& started)
{
    Installer installer(backend, platform, package);
    installer.useExitCodes();
    installer.setLog(log);
    prepare(installer, line, choice);
    tell(started, installer.application());
    const LogFailureBox failureBox(installer.application(), log);
    const RunEnding ending = installer.run();
    log.write(ending.resultLine);
    return ending.code;
}

// A run that cannot go on for whom it was started, before it has changed anything: said in the
// log, and in the error box unless the run was to be silent, and ended as `ending` says.
int stopBeforeStarting(ui::Backend& backend, platform::Platform& system, const CommandLine& line, RunLog& log,
                       const std::string& why, const RunEnding& ending)
{
    log.write("Error: " + why);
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
    PackageFacts facts(platform);
    // The wizard's question comes before the log is made, like any elevated start: that run
    // makes the same log in its turn.
    const auto forAllUsersIfChosen = [&]() -> std::optional<int> {
        if (!asksWhomToInstallFor(line, machine))
            return std::nullopt;
        return askWhomToInstallFor(backend, platform, machine, facts.programName(), commandLine);
    };
    const auto unfit = uninstalling ? std::nullopt : unfitWindows(facts, machine);
    if (!line.anySwitch && !uninstalling) {
        if (unfit)
            return refuse(backend, platform, line, *unfit);
        if (const auto exitCode = forAllUsersIfChosen())
            return *exitCode;
        Installer installer(backend, platform, facts);
        prepare(installer, line, chooseScope(line, facts, platform, machine));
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
    if (unfit)
        return refuse(backend, platform, line, *unfit);

    // Whoever types it by hand would turn off the guard against starting again and again.
    if (!uninstalling && line.relaunched && line.scope != ScopeSwitch::AllUsers)
        return refuse(backend, platform, line,
                      std::string(RelaunchedSwitch) +
                          " is the installer's own, for the run it starts for all users; it goes only with /ALLUSERS");

    // The elevated run is started before the log is made, which that run makes in its turn, and
    // before anything is opened: an uninstaller started again this way removes its own file
    // and folder while this process waits. Our switch goes first, since /D= takes the rest of
    // the line.
    ScopeChoice choice;
    bool promptRefused = false;
    const auto startElevated = [&] {
        const auto exitCode = machine.runElevated(std::string(RelaunchedSwitch) + " " + commandLine);
        promptRefused = !exitCode;
        return exitCode;
    };
    UninstallRights rights = UninstallRights::Enough;
    if (uninstalling) {
        rights = uninstallRights(platform, &machine, line);
        if (rights == UninstallRights::StartElevated) {
            if (const auto exitCode = startElevated())
                return *exitCode;
        }
    } else {
        if (const auto exitCode = forAllUsersIfChosen())
            return *exitCode;
        choice = chooseScope(line, facts, platform, machine);
        if (choice.action == ScopeChoice::Action::StartElevated) {
            if (const auto exitCode = startElevated())
                return *exitCode;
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

    const std::string removalNeedsRights = "Removing an installation for all users needs administrator rights";
    if (promptRefused && uninstalling)
        return stopBeforeStarting(backend, platform, line, log,
                                  removalNeedsRights + ", which were not given; nothing was removed",
                                  endingOf(UninstallEnd{uninstall::UninstallOutcome::Cancelled, nullptr}));
    if (rights == UninstallRights::Refuse) {
        const std::string why = removalNeedsRights +
                                ", and the uninstaller was started again without them; User Account Control may be "
                                "turned off. Start it with \"Run as administrator\"; nothing was removed";
        return stopBeforeStarting(backend, platform, line, log, why,
                                  endingOf(UninstallEnd{uninstall::UninstallOutcome::Incomplete,
                                                        std::make_exception_ptr(platform::Error(why))}));
    }
    if (promptRefused)
        return stopBeforeStarting(backend, platform, line, log,
                                  "Installing for all users needs administrator rights, which were not given",
                                  endingOf(install::InstallOutcome{install::InstallOutcome::Ending::LeftBeforeCopy,
                                                                   nullptr, install::RunStage::Starting}));
    if (choice.action == ScopeChoice::Action::Refuse)
        return stopBeforeStarting(
            backend, platform, line, log, choice.problem,
            endingOf(install::InstallOutcome::failed(std::make_exception_ptr(platform::Error(choice.problem)),
                                                     install::RunStage::Starting)));

    LoggedPlatform loggedPlatform(platform, log);
    LoggedBackend loggedBackend(backend, log);
    std::optional<LoggedMachineScopes> loggedMachine;
    if (choice.scope.machine) {
        loggedMachine.emplace(*choice.scope.machine, log);
        choice.scope.machine = &*loggedMachine;
    }
    if (uninstalling)
        loggedMachine.emplace(machine, log);
    if (uninstalling) {
        ui::Application application(loggedBackend, loggedPlatform);
        application.setTitle(ApplicationTitle);
        tell(started, application);
        std::optional<LogFailureBox> failureBox;
        if (line.display == Display::Wizard)
            failureBox.emplace(application, log);
        return runUninstaller(application, loggedMachine ? &*loggedMachine : nullptr, line, log);
    }
    if (line.display == Display::Wizard)
        return runWizard(loggedBackend, loggedPlatform, line, log, choice, facts, started);
    ui::Application application(loggedBackend, loggedPlatform);
    application.setTitle(ApplicationTitle);
    tell(started, application);
    return runUnattended(application, line, log, choice, facts.package());
}

}  // namespace setup

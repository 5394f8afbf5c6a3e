#include "app/Program.h"

#include "app/Version.h"
#include "app/CommandLine.h"
#include "install/ExitCode.h"
#include "app/Installer.h"
#include "app/LoggedBackend.h"
#include "app/LoggedPlatform.h"
#include "app/MachineFacts.h"
#include "app/PackageFacts.h"
#include "app/RunLog.h"
#include "app/ScopeChoice.h"
#include "app/ScopeQuestion.h"
#include "app/StartDecision.h"
#include "app/UnattendedRun.h"
#include "app/UninstallProgram.h"
#include "platform/Error.h"
#include "platform/MachineScopes.h"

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
    return install::CouldNotStart;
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
    if (line.noCancel)
        installer.forbidCancel();
    if (line.allowDowngrade)
        installer.allowDowngrade();
    if (line.directory)
        installer.presetDirectory(*line.directory);
    else if (!choice.defaultDirectory.empty())
        installer.presetDirectory(choice.defaultDirectory);
}

int runWizard(ui::Backend& backend, platform::Platform& platform, platform::MachineScopes& machine,
              const OpenedPackage& package, const CommandLine& line, RunLog& log, const ScopeChoice& choice,
              const std::function<void(ui::Application&)>& started)
{
    Installer installer(backend, platform, machine, package);
    installer.useExitCodes();
    installer.setLog(log);
    prepare(installer, line, choice);
    tell(started, installer.application());
    const LogFailureBox failureBox(installer.application(), log);
    const RunEnding ending = installer.run();
    log.write(ending.resultLine);
    return ending.code;
}

// How a run ends that stops before it starts: one whose user refused the elevation prompt was
// left, one that cannot have the rights failed.
RunEnding stoppedEnding(const StartDecision& decision, bool promptRefused)
{
    const install::RunStage starting = install::RunStage::Starting;
    if (promptRefused)
        return decision.uninstall ? endingOf(UninstallEnd{uninstall::UninstallOutcome::Cancelled, nullptr})
                                  : endingOf(install::InstallOutcome{install::InstallOutcome::Ending::LeftBeforeCopy,
                                                                     nullptr, starting});
    const auto error = std::make_exception_ptr(platform::Error(decision.problem));
    return decision.uninstall ? endingOf(UninstallEnd{uninstall::UninstallOutcome::Incomplete, error})
                              : endingOf(install::InstallOutcome::failed(error, starting));
}

// A run that cannot go on for whom it was started, before it has changed anything: said in the
// log, and in the error box unless the run was to be silent.
int stopBeforeStarting(ui::Backend& backend, platform::Platform& system, const CommandLine& line, RunLog& log,
                       const StartDecision& decision, bool promptRefused)
{
    log.write("Error: " + decision.problem);
    if (line.display == Display::Wizard) {
        ui::Application application(backend, system);
        application.setTitle(ApplicationTitle);
        application.showError(platform::Error(decision.problem));
    }
    const RunEnding ending = stoppedEnding(decision, promptRefused);
    log.write(ending.resultLine);
    return ending.code;
}

// What the log says of switches that change nothing the run would otherwise do, so that an
// administrator reading it sees they were heard.
void logQuietSwitches(RunLog& log, const CommandLine& line)
{
    if (line.noRestart)
        log.write("Restart: none; this setup never restarts Windows (/NORESTART)");
    if (line.suppressBoxes && line.display == Display::Wizard)
        log.write("Message boxes: shown, since the wizard's user answers them (/SUPPRESSMSGBOXES acts only with "
                  "/SILENT or /VERYSILENT)");
}

}  // namespace

int runProgram(ui::Backend& backend, platform::Platform& platform, platform::MachineScopes& machine,
               const std::string& commandLine, const std::function<void(ui::Application&)>& started)
{
    const CommandLine line = parseCommandLine(commandLine);
    const MachineFacts facts = readMachineFacts(platform, machine, line);
    // The uninstaller has no package of its own; an install opens its package here, once.
    std::optional<OpenedPackage> opened;
    if (!facts.uninstaller)
        opened = openPackage(platform);
    const PackageFacts package = opened ? factsOf(*opened) : PackageFacts{};
    const StartDecision decision = decideStart(line, package, facts);

    // The question and an elevated run come before the log is made, which that run makes in its
    // turn, and before anything is opened: an uninstaller started again this way removes its own
    // file and folder while this process waits.
    bool promptRefused = false;
    switch (decision.action) {
    case StartDecision::Action::Refuse: return refuse(backend, platform, line, decision.problem);
    case StartDecision::Action::ShowHelp: {
        ui::Application application(backend, platform);
        application.setTitle(ApplicationTitle);
        application.showInformation(CommandLineHelp);
        return install::Installed;
    }
    case StartDecision::Action::AskWhomToInstallFor:
        if (const auto exitCode =
                askWhomToInstallFor(backend, platform, machine, package.programName, decision.elevatedArguments))
            return *exitCode;
        break;
    case StartDecision::Action::StartElevated:
        if (const auto exitCode = machine.runElevated(decision.elevatedArguments))
            return *exitCode;
        promptRefused = true;
        break;
    case StartDecision::Action::Stop:
    case StartDecision::Action::Run: break;
    }
    const bool stops = promptRefused || decision.action == StartDecision::Action::Stop;
    ScopeChoice choice;
    if (!decision.uninstall && !stops)
        choice = chooseScope(decision.install, platform, machine);

    // The plain wizard: no log, and an exit code of 0 whatever happens.
    if (!line.anySwitch && !decision.uninstall) {
        Installer installer(backend, platform, machine, *opened);
        prepare(installer, line, choice);
        tell(started, installer.application());
        return installer.run().code;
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
    logQuietSwitches(log, line);
    if (stops)
        return stopBeforeStarting(backend, platform, line, log, decision, promptRefused);

    LoggedPlatform loggedPlatform(platform, log);
    LoggedBackend loggedBackend(backend, log, line.suppressBoxes && line.display != Display::Wizard);
    if (decision.uninstall) {
        ui::Application application(loggedBackend, loggedPlatform);
        application.setTitle(ApplicationTitle);
        tell(started, application);
        std::optional<LogFailureBox> failureBox;
        if (line.display == Display::Wizard)
            failureBox.emplace(application, log);
        return runUninstaller(application, &machine, line, log);
    }
    if (line.display == Display::Wizard)
        return runWizard(loggedBackend, loggedPlatform, machine, *opened, line, log, choice, started);
    ui::Application application(loggedBackend, loggedPlatform);
    application.setTitle(ApplicationTitle);
    tell(started, application);
    return runUnattended(application, line, log, choice, *opened);
}

}  // namespace setup

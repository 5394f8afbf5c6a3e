#include "app/Program.h"

#include "app/Version.h"
#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/Installer.h"
#include "app/LoggedBackend.h"
#include "app/LoggedPlatform.h"
#include "app/RunLog.h"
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

int runWizard(ui::Backend& backend, platform::Platform& platform, const CommandLine& line, RunLog& log,
              const std::function<void(ui::Application&)>& started)
{
    Installer installer(backend, platform);
    installer.useExitCodes();
    installer.setLog(log);
    if (line.directory)
        installer.presetDirectory(*line.directory);
    tell(started, installer.application());
    const LogFailureBox failureBox(installer.application(), log);
    const RunEnding ending = installer.run();
    log.write(ending.resultLine);
    return ending.code;
}

}  // namespace

int runProgram(ui::Backend& backend, platform::Platform& platform, const std::string& commandLine,
               const std::function<void(ui::Application&)>& started)
{
    const CommandLine line = parseCommandLine(commandLine);
    const bool uninstalling = runsAsUninstaller(platform, line);
    if (!line.anySwitch && !uninstalling) {
        Installer installer(backend, platform);
        tell(started, installer.application());
        return installer.run().code;
    }
    if (line.problem)
        return refuse(backend, platform, line, *line.problem);
    if (uninstalling && line.directory)
        return refuse(backend, platform, line, "/DIR and /D choose where to install; an uninstall takes none");
    if (line.help) {
        ui::Application application(backend, platform);
        application.setTitle(ApplicationTitle);
        application.showInformation(CommandLineHelp);
        return Installed;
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

    LoggedPlatform loggedPlatform(platform, log);
    LoggedBackend loggedBackend(backend, log);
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
        return runWizard(loggedBackend, loggedPlatform, line, log, started);
    ui::Application application(loggedBackend, loggedPlatform);
    application.setTitle(ApplicationTitle);
    tell(started, application);
    return runUnattended(application, line, log);
}

}  // namespace setup

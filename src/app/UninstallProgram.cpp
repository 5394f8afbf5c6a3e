#include "app/UninstallProgram.h"

#include "app/ExitCode.h"
#include "install/UninstallEntry.h"
#include "platform/Platform.h"
#include "ui/Application.h"
#include "uninstall/UninstallHost.h"
#include "uninstall/UninstallRecord.h"
#include "uninstall/UninstallRun.h"

namespace setup {

namespace {

// The uninstall run's user: boxes in the wizard's display, the log alone in a silent one,
// where the removal counts as confirmed by whoever started it.
class UninstallPrompts : public uninstall::UninstallHost {
public:
    UninstallPrompts(ui::Application& application, Display display, RunLog& log)
        : application_(application), display_(display), log_(log)
    {
    }

    bool confirm(const std::string& question) override
    {
        if (display_ == Display::Wizard)
            return application_.confirm(question);
        log_.write("Confirmation: accepted by running silently");
        return true;
    }

    void inform(const std::string& text) override
    {
        if (display_ == Display::Wizard)
            application_.showInformation(text);
        else
            log_.write("Message: " + text);
    }

private:
    ui::Application& application_;
    const Display display_;
    RunLog& log_;
};

int exitCodeOf(uninstall::UninstallOutcome outcome)
{
    switch (outcome) {
    case uninstall::UninstallOutcome::Removed: return Installed;
    case uninstall::UninstallOutcome::Cancelled: return Cancelled;
    case uninstall::UninstallOutcome::Incomplete: return InstallFailed;
    }
    return InstallFailed;
}

}  // namespace

bool runsAsUninstaller(platform::Platform& platform, const CommandLine& line)
{
    if (line.uninstall)
        return true;
    const auto program = platform.programFile();
    if (!program)
        return false;
    const auto slash = program->rfind('\\');
    if (install::isUninstallerName(program->substr(slash + 1)))
        return true;
    // Started by another name for the same file, its 8.3 short name ("UNINST~1.EXE") say, the
    // program is still the folder's uninstaller.
    const auto self = platform.identity(*program);
    return self && self == platform.identity(program->substr(0, slash + 1) + install::UninstallerName);
}

int runUninstaller(ui::Application& application, const CommandLine& line, RunLog& log)
{
    UninstallPrompts prompts(application, line.display, log);
    int code = InstallFailed;
    try {
        code = exitCodeOf(uninstall::runUninstall(application.platform(), prompts));
    } catch (const std::exception& error) {
        // No record, or one that cannot be trusted, stops the run before anything is removed;
        // any other error may come after some removals.
        code = dynamic_cast<const uninstall::NoRecord*>(&error) ? CouldNotStart : InstallFailed;
        log.write(std::string("Error: ") + error.what());
        if (line.display == Display::Wizard)
            application.showError(error);
    }
    log.write(uninstallResultLine(code));
    return code;
}

std::string uninstallResultLine(int code)
{
    const char* meaning = "unknown";
    switch (code) {
    case Installed: meaning = "removed"; break;
    case CouldNotStart: meaning = "no installation found, or its record is damaged"; break;
    case Cancelled: meaning = "cancelled"; break;
    case InstallFailed: meaning = "something could not be removed"; break;
    default: break;
    }
    return "Result: exit code " + std::to_string(code) + " (" + meaning + ")";
}

}  // namespace setup

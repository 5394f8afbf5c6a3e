/*
 * Decides whether the process acts as the uninstaller and, if so, carries the removal through to
 * an exit code. The removal talks to the user through one prompts object, which either shows boxes
 * or writes to the log, depending on the display. A normal outcome and an exception both end up in
 * the same UninstallEnd, from which the last log line and the exit code are taken.
 */
#include "app/UninstallProgram.h"

#include "app/InUseAnswers.h"
#include "app/RunEnding.h"
#include "install/UninstallEntry.h"
#include "platform/EntryPath.h"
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
    UninstallPrompts(ui::Application& application, const CommandLine& line, RunLog& log)
        : application_(application), display_(line.display), log_(log),
          inUse_(application, line.display, line.closeApplications, log)
    {
    }

    bool confirm(const std::string& question) override
    {
        if (display_ == Display::Wizard)
            return application_.confirm(question);
        log_.write("Confirmation: accepted by running silently");
        return true;
    }

    install::InUseAnswer askAboutFilesInUse(const platform::FilesInUse& inUse) override { return inUse_.answer(inUse); }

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
    InUseAnswers inUse_;
};

}  // namespace

bool runsAsUninstaller(platform::Platform& platform, const CommandLine& line)
{
    // The switch settles it before the program's own path is asked for, so it works even when that
    // path is unknown.
    if (line.uninstall)
        return true;
    const auto program = platform.programFile();
    if (!program)
        return false;
    // The name is tested first; the folder is consulted only when the name does not match.
    return install::isUninstallerName(platform::nameOf(*program)) ||
           install::isFoldersUninstaller(platform, *program);
}

int runUninstaller(ui::Application& application, platform::MachineScopes* machine, const CommandLine& line, RunLog& log)
{
    UninstallPrompts prompts(application, line, log);
    UninstallEnd end;
    try {
        end.outcome = uninstall::runUninstall(application.platform(), machine, prompts);
    } catch (const std::exception& error) {
        // Kept here because std::current_exception is null once the handler has ended; end.outcome
        // stays as it was constructed.
        end.error = std::current_exception();
        log.write(std::string("Error: ") + error.what());
        // The log already holds the error by the time the box waits for the user.
        if (line.display == Display::Wizard)
            application.showError(error);
    }
    const RunEnding ending = endingOf(end);
    log.write(ending.resultLine);
    return ending.code;
}

}  // namespace setup

/*
 * Turns the way a run ended, its outcome or the exception that stopped it, into an exit code and
 * the log line that explains it. The two endingOf overloads choose the code, handing a stored
 * exception to the classifier for installs or for uninstalls, which rethrows it to sort it by
 * type. Both then go through ending, which takes the wording from one table and builds the line
 * from the same code it returns.
 */
#include "app/RunEnding.h"

#include "install/FilesInUseCheck.h"
#include "install/LogPlace.h"
#include "install/SpaceCheck.h"
#include "install/ProductFolder.h"
#include "uninstall/UninstallRecord.h"

namespace setup {

namespace {

// What each code means after an install and after an uninstall.
struct Meaning {
    install::ExitCode code;
    const char* install;
    const char* uninstall;
};

// "unknown" in the uninstall column marks the codes that no uninstall ending below yields.
constexpr Meaning Meanings[] = {
    {install::Installed, "installed", "removed"},
    {install::CouldNotStart, "could not start", "no installation found, or its record is damaged"},
    {install::Cancelled, "cancelled before copying", "cancelled"},
    {install::InstallFailed, "error while installing", "something could not be removed"},
    {install::CancelledWhileCopying, "cancelled while copying", "unknown"},
    {install::NoRoom, "not enough space", "unknown"},
    {install::FilesInUse, "files in use by other applications", "files in use by other applications"},
    {install::DowngradeRefused, "a newer version is installed", "unknown"},
};

enum class Run { Install, Uninstall };

RunEnding ending(install::ExitCode code, Run run)
{
    // Stays for a code that the table lacks, which a handed-over run can bring.
    const char* meaning = "unknown";
    for (const Meaning& known : Meanings) {
        if (known.code == code)
            meaning = run == Run::Install ? known.install : known.uninstall;
    }
    return {code, "Result: exit code " + std::to_string(code) + " (" + meaning + ")"};
}

// `error` must hold an exception, since rethrowing a null pointer is undefined. The stage counts
// only for types not named here: NotEnoughSpace gives NoRoom at any stage, while an unlisted error
// gives CouldNotStart during Starting and InstallFailed later.
install::ExitCode installErrorCode(const std::exception_ptr& error, install::RunStage stage)
{
    try {
        std::rethrow_exception(error);
    } catch (const install::NotEnoughSpace&) {
        return install::NoRoom;
    } catch (const install::LogInTheWay&) {
        return install::CouldNotStart;
    } catch (const install::FilesHeld&) {
        return install::FilesInUse;
    } catch (const install::NewerVersionInstalled&) {
        return install::DowngradeRefused;
    } catch (...) {
        return stage == install::RunStage::Starting ? install::CouldNotStart : install::InstallFailed;
    }
}

install::ExitCode uninstallErrorCode(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const uninstall::NoRecord&) {
        return install::CouldNotStart;
    } catch (const install::FilesHeld&) {
        return install::FilesInUse;
    } catch (...) {
        return install::InstallFailed;
    }
}

}  // namespace

RunEnding endingOf(const install::InstallOutcome& outcome)
{
    using Ending = install::InstallOutcome::Ending;
    switch (outcome.ending) {
    case Ending::Installed: return ending(install::Installed, Run::Install);
    case Ending::LeftBeforeCopy: return ending(install::Cancelled, Run::Install);
    case Ending::LeftDuringCopy: return ending(install::CancelledWhileCopying, Run::Install);
    case Ending::Failed: return ending(installErrorCode(outcome.error, outcome.stage), Run::Install);
    case Ending::HandedOver: return ending(static_cast<install::ExitCode>(outcome.exitCode), Run::Install);
    }
    // Reached only by a value outside the cases above, which counts as a failure rather than a
    // success.
    return ending(install::InstallFailed, Run::Install);
}

RunEnding endingOf(const UninstallEnd& end)
{
    // Tested before the outcome, which defaults to Removed: an error that left it untouched would
    // otherwise be reported as "removed".
    if (end.error)
        return ending(uninstallErrorCode(end.error), Run::Uninstall);
    switch (end.outcome) {
    case uninstall::UninstallOutcome::Removed: return ending(install::Installed, Run::Uninstall);
    case uninstall::UninstallOutcome::Cancelled: return ending(install::Cancelled, Run::Uninstall);
    case uninstall::UninstallOutcome::Incomplete: return ending(install::InstallFailed, Run::Uninstall);
    }
    return ending(install::InstallFailed, Run::Uninstall);
}

}  // namespace setup

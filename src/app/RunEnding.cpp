#include "app/RunEnding.h"

#include "install/FilesInUseCheck.h"
#include "install/LogPlace.h"
#include "install/SpaceCheck.h"
#include "uninstall/UninstallRecord.h"

namespace setup {

namespace {

// What each code means after an install and after an uninstall.
struct Meaning {
    ExitCode code;
    const char* install;
    const char* uninstall;
};

constexpr Meaning Meanings[] = {
    {Installed, "installed", "removed"},
    {CouldNotStart, "could not start", "no installation found, or its record is damaged"},
    {Cancelled, "cancelled before copying", "cancelled"},
    {InstallFailed, "error while installing", "something could not be removed"},
    {CancelledWhileCopying, "cancelled while copying", "unknown"},
    {NoRoom, "not enough space", "unknown"},
    {FilesInUse, "files in use by other applications", "files in use by other applications"},
};

enum class Run { Install, Uninstall };

RunEnding ending(ExitCode code, Run run)
{
    const char* meaning = "unknown";
    for (const Meaning& known : Meanings) {
        if (known.code == code)
            meaning = run == Run::Install ? known.install : known.uninstall;
    }
    return {code, "Result: exit code " + std::to_string(code) + " (" + meaning + ")"};
}

ExitCode installErrorCode(const std::exception_ptr& error, install::RunStage stage)
{
    try {
        std::rethrow_exception(error);
    } catch (const install::NotEnoughSpace&) {
        return NoRoom;
    } catch (const install::LogInTheWay&) {
        return CouldNotStart;
    } catch (const install::FilesHeld&) {
        return FilesInUse;
    } catch (...) {
        return stage == install::RunStage::Starting ? CouldNotStart : InstallFailed;
    }
}

ExitCode uninstallErrorCode(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const uninstall::NoRecord&) {
        return CouldNotStart;
    } catch (const install::FilesHeld&) {
        return FilesInUse;
    } catch (...) {
        return InstallFailed;
    }
}

}  // namespace

RunEnding endingOf(const install::InstallOutcome& outcome)
{
    using Ending = install::InstallOutcome::Ending;
    switch (outcome.ending) {
    case Ending::Installed: return ending(Installed, Run::Install);
    case Ending::LeftBeforeCopy: return ending(Cancelled, Run::Install);
    case Ending::LeftDuringCopy: return ending(CancelledWhileCopying, Run::Install);
    case Ending::Failed: return ending(installErrorCode(outcome.error, outcome.stage), Run::Install);
    case Ending::HandedOver: return ending(static_cast<ExitCode>(outcome.exitCode), Run::Install);
    }
    return ending(InstallFailed, Run::Install);
}

RunEnding endingOf(const UninstallEnd& end)
{
    if (end.error)
        return ending(uninstallErrorCode(end.error), Run::Uninstall);
    switch (end.outcome) {
    case uninstall::UninstallOutcome::Removed: return ending(Installed, Run::Uninstall);
    case uninstall::UninstallOutcome::Cancelled: return ending(Cancelled, Run::Uninstall);
    case uninstall::UninstallOutcome::Incomplete: return ending(InstallFailed, Run::Uninstall);
    }
    return ending(InstallFailed, Run::Uninstall);
}

}  // namespace setup

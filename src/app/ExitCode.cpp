/*
 * Maps a failed run's exception to an exit code, and a code to the result line with its meaning in
 * words.
 */
#include "app/ExitCode.h"

#include "install/LogPlace.h"

namespace setup {

// The exception's type is tested before the stage, so lack of space gives 7 even while starting.
// Other errors give 1 while starting and 4 later.
ExitCode exitCodeFor(const std::exception& error, RunStage stage)
{
    if (dynamic_cast<const NotEnoughSpace*>(&error))
        return NoRoom;
    // Refused before anything was written, as a log that cannot be made is.
    if (dynamic_cast<const install::LogInTheWay*>(&error))
        return CouldNotStart;
    return stage == RunStage::Starting ? CouldNotStart : InstallFailed;
}

namespace {

std::string meaning(int code)
{
    switch (code) {
    case Installed: return "installed";
    case CouldNotStart: return "could not start";
    case Cancelled: return "cancelled before copying";
    case InstallFailed: return "error while installing";
    case CancelledWhileCopying: return "cancelled while copying";
    case NoRoom: return "not enough space";
    default: return "unknown";
    }
}

}  // namespace

std::string resultLine(int code)
{
    // Code 5 gives "Result: exit code 5 (cancelled while copying)".
    return "Result: exit code " + std::to_string(code) + " (" + meaning(code) + ")";
}

}  // namespace setup

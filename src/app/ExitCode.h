#pragma once

#include "platform/Error.h"

#include <exception>
#include <string>

namespace setup {

// The exit codes of a run with switches, with the meanings that deployment tools know.
enum ExitCode : int {
    Installed = 0,
    CouldNotStart = 1,
    Cancelled = 2,
    InstallFailed = 4,
    CancelledWhileCopying = 5,
    NoRoom = 7,
};

// How far an unattended run got, for telling a failure to start from one while installing.
enum class RunStage { Starting, Choosing, Copying, Finished };

// The chosen drive lacks room for the package.
class NotEnoughSpace : public platform::Error {
public:
    using platform::Error::Error;
};

// The one place where a failure becomes an exit code: whatever stops a run before the
// package is known to be readable is a failure to start, anything later an error while
// installing, and a full drive found beforehand its own case. A log that the install would
// write over is found before anything is written, and so is a failure to start.
ExitCode exitCodeFor(const std::exception& error, RunStage stage);

// The log's last line: "Result: exit code 0 (installed)".
std::string resultLine(int code);

}  // namespace setup

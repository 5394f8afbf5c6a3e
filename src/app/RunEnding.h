#pragma once

#include "install/ExitCode.h"
#include "install/InstallOutcome.h"
#include "uninstall/UninstallRun.h"

#include <exception>
#include <string>

namespace setup {

// The end of a run as the program reports it: the exit code that deployment tools read, and
// the log's last line, which says what the code means ("Result: exit code 0 (installed)").
struct RunEnding {
    install::ExitCode code;
    std::string resultLine;
};

// An uninstall run's end: its outcome, or the error that stopped it.
struct UninstallEnd {
    uninstall::UninstallOutcome outcome = uninstall::UninstallOutcome::Removed;
    std::exception_ptr error;
};

// The one place where the end of a run becomes an exit code, for an install and an uninstall
// alike. An install's error before the agreement is asked for is a failure to start, a later
// one an error while installing, and a full drive found beforehand its own case; a log that the
// install would write over is found before anything is written, and so is a failure to start.
// An uninstall that finds no record it can trust removed nothing and could not start; any
// other error may come after some removals.
RunEnding endingOf(const install::InstallOutcome& outcome);
RunEnding endingOf(const UninstallEnd& end);

}  // namespace setup

#pragma once

namespace setup {

// The exit codes of a run with switches, with the meanings that deployment tools know.
enum ExitCode : int {
    Installed = 0,
    CouldNotStart = 1,
    Cancelled = 2,
    InstallFailed = 4,
    CancelledWhileCopying = 5,
    NoRoom = 7,
    FilesInUse = 8,
};

}  // namespace setup

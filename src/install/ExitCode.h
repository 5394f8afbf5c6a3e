#pragma once

namespace install {

// The exit codes of a run with switches, with the meanings that deployment tools know. They live
// with the install run so that mkpackage can map them for a package manager's manifest too.
enum ExitCode : int {
    Installed = 0,
    CouldNotStart = 1,
    Cancelled = 2,
    InstallFailed = 4,
    CancelledWhileCopying = 5,
    NoRoom = 7,
    FilesInUse = 8,
    DowngradeRefused = 9,
};

}  // namespace install

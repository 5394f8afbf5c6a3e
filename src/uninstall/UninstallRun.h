#pragma once

#include <string>
#include <vector>

namespace platform {
class MachineScopes;
class Platform;
}

namespace uninstall {

class UninstallHost;

enum class UninstallOutcome { Removed, Cancelled, Incomplete };

// Removes the installation that the running program's folder holds, once proveInstall has
// proved it, asking `host` first, and then about installed files that other applications hold
// (those it closes stay closed): the packed files, the shortcuts and then their group folder
// if empty; once all of those are gone, the uninstaller's removal at the program's end, the
// registry entries, the record and the install folder if empty. Failures are named in the
// closing message; a failure before the record goes keeps the record, the uninstaller and the
// entries, so that the run can be tried again. Nothing is removed recursively, through a link,
// or that the record does not name. Throws NoRecord, before anything is removed, when there is
// no installation that can be proved or its record is damaged. An install for all users (see
// proveInstall, which is given `machine`) loses the shortcuts of the all-users Programs folder and
// its entry in the machine's hive, which needs the rights of an elevated process.
UninstallOutcome runUninstall(platform::Platform& platform, platform::MachineScopes* machine, UninstallHost& host);

}  // namespace uninstall

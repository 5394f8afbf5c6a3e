#pragma once

#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace uninstall {

class UninstallHost;

enum class UninstallOutcome { Removed, Cancelled, Incomplete };

// Removes the installation that the running program's folder holds, asking `host` first:
// the packed files, the shortcuts and then their group folder if empty, and, once all of those
// are gone, the saved list, the uninstaller, the registry entry and the install folder if empty.
// Files that cannot be removed are named in the closing message and keep the list, the
// uninstaller and the entry, so that the run can be tried again. Nothing is removed
// recursively, and nothing that the saved list does not name. Throws NoRecord, before anything
// is removed, when there is no installation or its record is damaged.
UninstallOutcome runUninstall(platform::Platform& platform, UninstallHost& host);

}  // namespace uninstall

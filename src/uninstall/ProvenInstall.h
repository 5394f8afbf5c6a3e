#pragma once

#include "install/InstallScope.h"
#include "uninstall/UninstallRecord.h"

#include <string>
#include <vector>

namespace platform {
class MachineScopes;
class Platform;
}

namespace uninstall {

// An installation that the uninstaller may remove: its record, the keys of the entries that
// list it with the system, and whom it was installed for, as the hive of those entries tells.
struct ProvenInstall {
    UninstallRecord record;
    std::vector<std::string> entryKeys;
    install::InstallScope scope;
};

// Proves that `folder` (ending in "\") holds an installation before anything is removed: it
// holds a record; the system's list of programs has an entry of ours for the record's program
// whose install folder is `folder` by identity, not spelling; and the folder's uninstaller is
// the very file that entry names. The record's paths are then those the install recorded, so
// another drive letter or spelling of the same folder removes the same things. Throws NoRecord
// ("No installation was found in FOLDER: ...", or a damaged record) otherwise.
// The entries are looked for in the current user's hive, and when none there lists the folder,
// in the machine's, when `machine` is given to name its all-users Programs folder: the install
// was then for all users. An install's entries are in one hive only, and a record saved before
// installs for all users existed has its entries in the user's.
ProvenInstall proveInstall(platform::Platform& platform, platform::MachineScopes* machine, const std::string& folder);

}  // namespace uninstall

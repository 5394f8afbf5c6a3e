#pragma once

#include "uninstall/UninstallRecord.h"

#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace uninstall {

// An installation that the uninstaller may remove: its record, and the keys of the entries
// that list it with the system.
struct ProvenInstall {
    UninstallRecord record;
    std::vector<std::string> entryKeys;
};

// Proves that `folder` (ending in "\") holds an installation before anything is removed: it
// holds a record; the system's list of programs has an entry of ours for the record's program
// whose install folder is `folder` by identity, not spelling; and the folder's uninstaller is
// the very file that entry names. The record's paths are then those the install recorded, so
// another drive letter or spelling of the same folder removes the same things. Throws NoRecord
// ("No installation was found in FOLDER: ...", or a damaged record) otherwise.
ProvenInstall proveInstall(platform::Platform& platform, const std::string& folder);

}  // namespace uninstall

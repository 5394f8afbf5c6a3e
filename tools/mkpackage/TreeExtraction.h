#pragma once

#include "config/ConfigList.h"

#include <string>

namespace package {
class PackedFiles;
}
namespace platform {
class Platform;
}

namespace mkpackage {

// What extract does for a package whose table names folders, around the installer's copy of the
// files.

// Checks every name of the table, then makes under `root` each folder that the table names, in
// table order, outermost first; a folder that is there already is fine. A name that the installer
// refuses, which could lead out of `root` (".." or a drive among its parts), is a Refusal naming
// its line, before anything is made.
void makeFolders(const package::PackedFiles& files, platform::Platform& platform, const std::string& root);

// `list` with the folder entries left out of its table, and their digests out of its checksum
// list, for the copy of the files; `list` itself when it has none.
config::ConfigList withoutFolderEntries(const config::ConfigList& list);

}  // namespace mkpackage

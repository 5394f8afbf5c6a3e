#pragma once

#include <string>

namespace config {
class ConfigList;
}
namespace platform {
class Platform;
}

namespace install {

// Returns when `installPath` (ending in "\" or empty) holds no saved list, one that cannot be
// read, or the list of the same program (line 0, any letter case, compared as Windows compares
// names), which a reinstall replaces.
// Otherwise throws platform::Error naming the folder and both programs. One install folder
// holds one product: its record (the saved list) and its uninstaller would otherwise be replaced
// by another's, leaving the first product listed with the system but without its uninstaller.
void requireFolderFreeFor(platform::Platform& platform, const config::ConfigList& list, const std::string& installPath);

}  // namespace install

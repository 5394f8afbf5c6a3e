#pragma once

#include "install/InstallScope.h"

#include <string>

namespace config {
class ConfigList;
}
namespace platform {
class Platform;
}

namespace install {

// The shortcut's file name for a target name: its extension (from the last "." with no "\" or
// ":" after it) replaced by ".lnk", or ".lnk" appended when it has none. Folders stay.
std::string linkNameFor(const std::string& target);

// Makes the Start-menu shortcuts that lines 4 to 6 of the configuration name, to files in
// `installPath`, in the group that line 3 names, in the scope's Programs folder.
void createShortcuts(platform::Platform& platform, const config::ConfigList& list, const std::string& installPath,
                     const InstallScope& scope);

}  // namespace install

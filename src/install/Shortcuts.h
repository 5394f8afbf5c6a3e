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

// The shortcut's file name for a target name: the target's own name, its last part after any
// folders, with its extension (from the last "." with no ":" after it) replaced by ".lnk", or
// ".lnk" appended when it has none.
std::string linkNameFor(const std::string& target);

// Refuses, with the damaged-package error naming the lines, two shortcut targets of which one at
// least lies in a folder and whose shortcuts would have one name ("bin\app.exe" and
// "tools\app.exe"). Top-level targets keep their old way: the later shortcut replaces the earlier.
void requireDistinctShortcuts(const config::ConfigList& list);

// Makes the Start-menu shortcuts that lines 4 to 6 of the configuration name, to files in
// `installPath`, in the group that line 3 names, in the scope's Programs folder; each starts in
// its target's own folder.
void createShortcuts(platform::Platform& platform, const config::ConfigList& list, const std::string& installPath,
                     const InstallScope& scope);

}  // namespace install

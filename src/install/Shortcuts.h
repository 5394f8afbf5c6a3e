#pragma once

#include "install/InstallScope.h"

#include <string>

namespace package {
class PackageDescription;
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
void requireDistinctShortcuts(const package::PackageDescription& package);

// Refuses, before anything is written, a Programs folder of the scope that is missing or is no
// folder, when lines 4 to 6 name shortcuts to make in it: the group folder is made one level
// inside it, and the system would refuse that only after the copy, with a bare "Invalid
// filename". Throws IoError PathNotFound naming the folder and why. A Programs folder that the
// registry cannot tell, or names as empty, keeps its old way (see createLink).
void requireProgramsFolder(platform::Platform& platform, const package::PackageDescription& package, const InstallScope& scope);

// Makes the Start-menu shortcuts that lines 4 to 6 of the configuration name, to files in
// `installPath`, in the group that line 3 names, in the scope's Programs folder; each starts in
// its target's own folder.
void createShortcuts(platform::Platform& platform, const package::PackageDescription& package, const std::string& installPath,
                     const InstallScope& scope);

}  // namespace install

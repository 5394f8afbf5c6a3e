#pragma once

#include "install/InstallScope.h"

#include <string>

namespace package {
class PackageDescription;
class PackedFiles;
}
namespace platform {
class Platform;
}

namespace install {

// Returns when every path that the install run would make under `installPath` fits Windows'
// limits (see platform/PathLength.h); otherwise throws the IoError 206 that the run would meet,
// naming the first such path in the run's own order: the install folder when it is missing, each
// packed file and the folders it lies in (a folder entry's folder), the group folder when it is
// missing and each shortcut, the saved package, the folder record when the table has folders, and
// the uninstaller, with the shortcuts in the scope's Programs folder. So a package that cannot be installed under the
// chosen directory is refused before anything is written, rather than stopping with half of its files in place.
void requirePathsFit(platform::Platform& platform, const package::PackageDescription& package, const package::PackedFiles& files,
                     const std::string& installPath, const InstallScope& scope);

}  // namespace install

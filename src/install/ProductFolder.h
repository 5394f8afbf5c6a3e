#pragma once

#include "install/EarlierVersion.h"
#include "platform/Error.h"

#include <string>

namespace package {
class PackageDescription;
}
namespace platform {
class Platform;
}

namespace install {

struct InstallScope;

// Returns when `installPath` (ending in "\" or empty) holds no saved package, one that cannot be
// read, or the list of the same program (line 0, any letter case, compared as Windows compares
// names) installed in the run's own scope, which a reinstall replaces.
// Otherwise throws platform::Error naming the folder and both programs, or the scope the folder's
// install is for. One install folder holds one product for one scope: its record (the saved
// package) and its uninstaller would otherwise be replaced by another's, leaving the first product
// listed with the system but without its uninstaller; and an uninstaller removes the install of
// the scope it finds first, so a second scope's entry and shortcuts would outlive it.
void requireFolderFreeFor(platform::Platform& platform, const package::PackageDescription& package, const std::string& installPath,
                          const InstallScope& scope);

// The install folder holds a newer version of the product than the package, and the run was not
// allowed to replace it with an older one.
class NewerVersionInstalled : public platform::Error {
public:
    using platform::Error::Error;
};

// Compares the package with the version of the same product that `installPath` holds, before
// anything is written: the same version is repaired, an older one upgraded, and a newer one
// refused with NewerVersionInstalled unless `downgradeAllowed`. `note` is told which. A package
// or an install without a version, or a folder without a readable record of the same product,
// installs as ever.
void requireNoDowngrade(platform::Platform& platform, const package::PackageDescription& package,
                        const std::string& installPath, bool downgradeAllowed, const RunNote& note);

}  // namespace install

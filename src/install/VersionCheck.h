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

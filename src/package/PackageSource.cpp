/*
 * Finds the running program's package and turns its config.txt into a parsed description. The
 * source's own class supplies just the bytes, so a carried package and one in a folder go through
 * the same parsing.
 */
#include "package/PackageSource.h"

#include "config/ConfigList.h"
#include "package/CarriedPackage.h"
#include "package/FolderPackage.h"
#include "package/PackageDescription.h"
#include "package/SetupImage.h"

namespace package {

PackageDescription PackageSource::describe(platform::Platform& platform) const
{
    config::ConfigList lines;
    loadBytes(lines, platform);
    return PackageDescription::parse(std::move(lines), platform);
}

std::unique_ptr<PackageSource> openOwnPackage(platform::Platform& platform)
{
    // Taken before the branch, since both forms keep it.
    std::string startDirectory = platform.currentDirectory();
    if (auto carried = readOwnPackage(platform))
        return std::make_unique<CarriedPackage>(std::move(*carried), std::move(startDirectory));
    return std::make_unique<FolderPackage>(std::move(startDirectory));
}

}  // namespace package

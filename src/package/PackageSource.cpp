#include "package/PackageSource.h"

#include "config/ConfigList.h"
#include "package/CarriedPackage.h"
#include "package/FolderPackage.h"
#include "package/PackageText.h"
#include "package/SetupImage.h"

namespace package {

void PackageSource::loadConfig(config::ConfigList& list, platform::Platform& platform) const
{
    // Through a list of its own, so that a failure leaves `list` as it was.
    config::ConfigList loaded;
    loadBytes(loaded, platform);
    readPackageText(loaded, platform);
    list = std::move(loaded);
}

std::unique_ptr<PackageSource> openOwnPackage(platform::Platform& platform)
{
    std::string startDirectory = platform.currentDirectory();
    if (auto carried = readOwnPackage(platform))
        return std::make_unique<CarriedPackage>(std::move(*carried), std::move(startDirectory));
    return std::make_unique<FolderPackage>(std::move(startDirectory));
}

}  // namespace package

#include "install/SpaceCheck.h"

#include "package/PackedFiles.h"
#include "platform/Platform.h"

namespace install {

std::int64_t freeKilobytes(platform::Platform& platform, const std::string& directory)
{
    // The drive of the chosen directory counts, not that of the process's current directory.
    const auto bytes = platform.freeSpace(directory);
    return bytes ? static_cast<std::int64_t>(*bytes / 1000) : 0;
}

std::int64_t installedKilobytes(const package::PackageDescription& package)
{
    return static_cast<std::int64_t>((package::PackedFiles(package).totalBytes() + 999) / 1000);
}

SpaceCheck checkSpace(platform::Platform& platform, const package::PackageDescription& package, const std::string& directory)
{
    return {freeKilobytes(platform, directory), installedKilobytes(package)};
}

}  // namespace install

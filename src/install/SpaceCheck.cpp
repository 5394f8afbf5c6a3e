#include "install/SpaceCheck.h"

#include "config/FileTable.h"
#include "platform/Platform.h"

namespace install {

SpaceCheck checkSpace(platform::Platform& platform, const config::ConfigList& list, const std::string& directory)
{
    // The drive of the chosen directory counts, not that of the process's current directory.
    const auto bytes = platform.freeSpace(directory);
    const std::int64_t free = bytes ? static_cast<std::int64_t>(*bytes / 1000) : 0;
    return {free, config::installedKilobytes(list)};
}

}  // namespace install

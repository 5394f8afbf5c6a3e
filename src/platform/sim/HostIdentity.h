#pragma once

#include "platform/Platform.h"

#include <sys/stat.h>

namespace platform::sim {

// The host's device and inode numbers stand for the volume serial number and the file index
// that Windows keeps for each file.
inline FileIdentity hostIdentity(const struct stat& status)
{
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace platform::sim

#pragma once

#include "platform/Error.h"

#include <cstdint>
#include <string>

namespace package {
class PackageDescription;
}
namespace platform {
class Platform;
}

namespace install {

inline const char* const NotEnoughSpaceMessage = "Sorry , there is not enough space on this drive ";

// The chosen drive lacks room for the package.
class NotEnoughSpace : public platform::Error {
public:
    NotEnoughSpace() : platform::Error(NotEnoughSpaceMessage) {}
};

// The room on the drive of the directory chosen to install under, against what the package
// takes once installed, both in thousands of bytes.
struct SpaceCheck {
    std::int64_t freeKilobytes;
    std::int64_t neededKilobytes;

    std::int64_t leftKilobytes() const { return freeKilobytes - neededKilobytes; }
    // The free-space rule, which every way of choosing the directory asks: something must be
    // left over, so a package that would fill the drive exactly is refused with NotEnoughSpace.
    void require() const
    {
        if (leftKilobytes() <= 0)
            throw NotEnoughSpace();
    }
};

// The free space of the drive that holds `directory`, in thousands of bytes; a drive whose free
// space the system cannot tell counts as full.
std::int64_t freeKilobytes(platform::Platform& platform, const std::string& directory);

// The space the packed files take once installed, in thousands of bytes rounded up. Every size
// line is read, so one that is not an integer throws config::ConversionError.
std::int64_t installedKilobytes(const package::PackageDescription& package);

SpaceCheck checkSpace(platform::Platform& platform, const package::PackageDescription& package, const std::string& directory);

}  // namespace install

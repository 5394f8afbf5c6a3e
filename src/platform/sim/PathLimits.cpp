#include "platform/sim/PathLimits.h"

#include "platform/Error.h"
#include "platform/sim/HostErrors.h"

namespace platform::sim {

void requireLengthWithin(std::size_t limit, const std::string& path)
{
    if (path.size() > limit) {
        throw IoError(FileNameTooLong);
    }
}

}  // namespace platform::sim

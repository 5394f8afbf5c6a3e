/*
 * Two checks that throw when a path breaks a length limit, the caller's or the host's.
 */
#include "platform/sim/PathLimits.h"

#include "platform/Error.h"

namespace platform::sim {

void requireLengthWithin(std::size_t limit, const std::string& path)
{
    if (isLongerThan(path, limit)) {
        throw IoError(WindowsError::PathTooLong);
    }
}

void requireHostCanHold(const WindowsPath& path)
{
    // Counts bytes, not characters: 100 characters of three bytes each count as 300. A bare drive
    // root has no last name and passes.
    const std::size_t bytes = path.names.empty() ? 0 : path.names.back().size();
    if (bytes > MaxHostNameBytes) {
        throw Error("The simulated machine keeps names on the host, which cannot hold " + path.text() +
                    ": its last name takes " + std::to_string(bytes) + " bytes as UTF-8, and the host holds at most " +
                    std::to_string(MaxHostNameBytes) + " bytes in a name");
    }
}

}  // namespace platform::sim

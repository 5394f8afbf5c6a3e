/*
 * Writes a resolved path back as text, adding a separator before each name and none after the
 * last.
 */
#include "platform/sim/WindowsPath.h"

namespace platform::sim {

std::string WindowsPath::text() const
{
    std::string result{drive, ':'};
    if (names.empty()) {
        return result + '\\';
    }
    for (const std::string& name : names) {
        result += '\\';
        result += name;
    }
    return result;
}

}  // namespace platform::sim

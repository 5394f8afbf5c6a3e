#pragma once

#include "platform/Error.h"

#include <string>
#include <utility>

namespace install {

// Windows refuses a path over its length limit with error 206 alone ("I/O error 206"), which
// leaves the user guessing which of the install's names is too long; the run names the path.
inline platform::IoError pathTooLong(const std::string& path)
{
    return platform::IoError(platform::WindowsError::PathTooLong,
                             platform::IoError::messageFor(platform::WindowsError::PathTooLong) + ": the path " + path +
                                 " is too long");
}

// Runs `action`, which makes `path`, and names the path in a refusal for its length; every
// other failure passes unchanged.
template <typename Action>
decltype(auto) namingLongPath(const std::string& path, Action&& action)
{
    try {
        return std::forward<Action>(action)();
    } catch (const platform::IoError& error) {
        if (error.code() != platform::WindowsError::PathTooLong)
            throw;
        throw pathTooLong(path);
    }
}

}  // namespace install

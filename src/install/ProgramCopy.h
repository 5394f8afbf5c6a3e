#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Platform;
}

namespace install {

// Copies the first `length` bytes of the file `source` to `destination`, which is created or
// emptied. A source shorter than that is "Read beyond end of file"; the platform's errors
// otherwise. A program image followed by data of its own passes its image's length.
void copyProgram(platform::Platform& platform, const std::string& source, std::uint64_t length,
                 const std::string& destination);

}  // namespace install

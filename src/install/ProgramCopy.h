#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class Platform;
}

namespace install {

// Copies the first `length` bytes of the file `source` to `destination`, which is created or
// emptied, writing zeros for the 8 bytes at `clearedAt` when given. A source shorter than that
// is "Read beyond end of file"; the platform's errors otherwise. A program image followed by data
// of its own passes its image's length, and the place of a certificate entry that would point
// past the copy's end.
void copyProgram(platform::Platform& platform, const std::string& source, std::uint64_t length,
                 const std::string& destination, std::optional<std::uint64_t> clearedAt = std::nullopt);

}  // namespace install

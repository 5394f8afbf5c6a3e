#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::sim {

// What the sim still lets be written to one drive's files, shared by the drive and the files
// open on it; no limit until one is set.
class WriteAllowance {
public:
    void limit(std::uint64_t bytes) { remaining_ = bytes; }

    // How many of `wanted` bytes may be written now.
    std::size_t grant(std::size_t wanted) const
    {
        return remaining_ ? static_cast<std::size_t>(std::min<std::uint64_t>(wanted, *remaining_)) : wanted;
    }

    void spend(std::size_t bytes)
    {
        if (remaining_) {
            *remaining_ -= bytes;
        }
    }

private:
    std::optional<std::uint64_t> remaining_;
};

}  // namespace platform::sim

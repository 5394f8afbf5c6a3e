#pragma once

#include <string>

namespace platform {

// `value` in decimal with leading zeros to `width` digits. Written out rather than formatted
// with the C library's printf family, whose code alone would cost the program a tenth of its size.
inline std::string padded(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace platform

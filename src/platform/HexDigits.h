#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

enum class HexLetters { Lower, Upper };

// The last `count` hexadecimal digits of `value`, the most significant first, with leading
// zeros. Written out by hand: the C library's formatting would bring its whole printf, floating
// point and all, into the program.
inline std::string hexDigits(std::uint64_t value, std::size_t count, HexLetters letters)
{
    const char* const digits = letters == HexLetters::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text(count, '0');
    for (std::size_t at = count; at-- > 0; value >>= 4)
        text[at] = digits[value & 0xF];
    return text;
}

}  // namespace platform

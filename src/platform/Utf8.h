#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every string inside the program is UTF-8; these read and write it. Well-formed means what the
// Unicode standard means: shortest forms only, no surrogate code points, nothing above U+10FFFF.
namespace platform::utf8 {

// The offset of the first byte that does not begin a well-formed character, or nothing when the
// whole text is well-formed.
std::optional<std::size_t> firstMalformed(std::string_view text);

inline bool isWellFormed(std::string_view text)
{
    return !firstMalformed(text);
}

// The characters of well-formed text, one code point each. A malformed byte reads as U+FFFD.
std::u32string codePoints(std::string_view text);

// Whether `c` is a control character: C0, DEL or C1.
inline bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// Appends one code point (not a surrogate, at most U+10FFFF) as UTF-8.
void append(std::string& text, char32_t codePoint);

// How many UTF-16 code units Windows needs for the text: a path's length as Windows counts it.
std::size_t utf16Length(std::string_view text);

}  // namespace platform::utf8

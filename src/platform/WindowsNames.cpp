/*
 * Tests names for reserved device names and single characters for those not allowed in a name.
 */
#include "platform/WindowsNames.h"

#include "platform/AsciiCase.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <array>
#include <string>

namespace platform {

namespace {

bool isPortDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3';
}

}  // namespace

bool isDeviceName(std::string_view name)
{
    constexpr std::array<const char*, 6> plain{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    std::string stem = upperAscii(name.substr(0, name.find('.')));
    // For a stem that is empty or all blanks the search returns npos, and npos + 1 is 0, so
    // everything is erased.
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (std::find(plain.begin(), plain.end(), stem) != plain.end())
        return true;
    // Counted in characters, not bytes: a superscript digit takes two bytes in UTF-8, so "COM¹" is
    // five bytes but four characters.
    const std::u32string characters = utf8::codePoints(stem);
    return characters.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           isPortDigit(characters[3]);
}

bool isForbiddenInName(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
           c == '>' || c == '|' || c == '/';
}

}  // namespace platform

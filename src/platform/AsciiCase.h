#pragma once

#include <string>
#include <string_view>

namespace platform {

// Folding of ASCII letters alone, for what is ASCII by nature: drive letters, switches, device
// names and our own fixed names ("uninstall.exe", "config.txt"). No other letter upper-cases to an
// ASCII one as Windows compares names, so comparing any name with an ASCII one this way gives
// Windows' answer. Names that may hold other letters are compared by UnicodeCase.h.
inline char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string lowerAscii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = lowerAscii(c);
    return lowered;
}

inline std::string upperAscii(std::string_view text)
{
    std::string raised(text);
    for (char& c : raised)
        c = upperAscii(c);
    return raised;
}

// Orders names as a Windows folder listing does, ignoring case; names that differ only in case
// (possible on the sim's host folders) are kept in a fixed order.
inline bool lessIgnoringAsciiCase(const std::string& left, const std::string& right)
{
    const std::string lowerLeft = lowerAscii(left);
    const std::string lowerRight = lowerAscii(right);
    return lowerLeft != lowerRight ? lowerLeft < lowerRight : left < right;
}

}  // namespace platform

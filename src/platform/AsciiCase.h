#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows compares names without regard to case. Only the ASCII letters are folded here: the
// 8-bit code page's other letters fold differently from one code page to the next, and drive
// letters, device names and our own names are ASCII.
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

#pragma once

#include <string>
#include <string_view>

namespace platform::sim {

// Windows compares names without regard to case; the sim folds the ASCII letters only, which is
// what its names (8-bit code-page text mapped onto host names) can rely on everywhere.
inline char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string lowerAscii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        c = lowerAscii(c);
    }
    return lowered;
}

}  // namespace platform::sim

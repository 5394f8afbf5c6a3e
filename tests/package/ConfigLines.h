#pragma once

#include <string>
#include <vector>

namespace package_test {

// The text of `lines`, each ended by CR LF as in a config.txt.
inline std::string textOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace package_test

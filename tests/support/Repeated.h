#pragma once

#include <cstddef>
#include <string>

// `count` copies of `text` back to back: long names in a script of the test's choosing.
inline std::string repeated(const std::string& text, std::size_t count)
{
    std::string result;
    for (std::size_t i = 0; i < count; ++i)
        result += text;
    return result;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace config {

// What each line of the configuration list means.
namespace lines {
constexpr std::size_t ProgramName = 0;
constexpr std::size_t InstallFolder = 1;
constexpr std::size_t Group = 3;
constexpr std::size_t FirstShortcut = 4;
constexpr std::size_t LastShortcut = 6;
constexpr std::size_t FileCount = 7;

// File i (counted from 1) is named on line 8 + 2(i-1), with its size on the line after.
constexpr std::size_t fileName(std::int64_t file)
{
    return static_cast<std::size_t>(8 + 2 * (file - 1));
}
constexpr std::size_t fileSize(std::int64_t file)
{
    return fileName(file) + 1;
}

// Line `index` as messages number it for people, counted from 1 as editors count.
inline std::string shown(std::size_t index)
{
    return std::to_string(index + 1);
}

// "line N" for line `index`, as messages name it.
inline std::string named(std::size_t index)
{
    return "line " + shown(index);
}
}  // namespace lines

}  // namespace config

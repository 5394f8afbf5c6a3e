#pragma once

#include "platform/Utf8.h"

#include <cstddef>
#include <string_view>

namespace platform {

// Windows' file functions limit the length of a path that does not begin with "\\?\", and count
// it in UTF-16 code units, as the wide functions take it: a letter outside the Basic Multilingual
// Plane (an emoji, say) takes two, every other letter one, whatever its UTF-8 bytes.
// 1. A file's path holds at most 259 (MAX_PATH, 260, counts the terminating NUL too).
// 2. CreateDirectory leaves room for an 8.3 name inside the folder it makes: its path holds at
//    most 247.
// 3. A longer path fails with ERROR_FILENAME_EXCED_RANGE (206).
inline constexpr std::size_t MaxPathLength = 259;
inline constexpr std::size_t MaxDirectoryPathLength = 247;

// The length of the UTF-8 path `path` as Windows counts it against those limits.
inline std::size_t pathLength(std::string_view path)
{
    return utf8::utf16Length(path);
}

// Whether `path` is longer than `limit` as Windows counts it. No character takes more UTF-16 code
// units than UTF-8 bytes, so a path of no more bytes than that is counted no further: most are.
inline bool isLongerThan(std::string_view path, std::size_t limit)
{
    return path.size() > limit && pathLength(path) > limit;
}

}  // namespace platform

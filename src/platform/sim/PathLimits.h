#pragma once

#include <cstddef>
#include <string>

namespace platform::sim {

// Windows' ANSI file functions limit the length of the paths they take:
// 1. A path holds at most 259 characters: MAX_PATH, 260, counts the terminating NUL too
//    ("D:\" and 256 characters is the longest path on drive D).
// 2. The limit holds for the path as the program passes it and for the full path that it
//    resolves to, so a relative path does not get round it.
// 3. CreateDirectoryA leaves room for an 8.3 name inside the folder it makes: its path holds at
//    most 247 characters (248 with the NUL).
// 4. A longer path fails with ERROR_FILENAME_EXCED_RANGE (206); the path as passed is measured
//    first, before its names are looked at.
// Wine is more lenient (it takes a 260-character path, only looks at the path as passed and
// does not apply rule 3); the sim keeps to Windows' documented limits, so that a package that
// installs on the sim installs on Windows.
inline constexpr std::size_t MaxPathLength = 259;
inline constexpr std::size_t MaxDirectoryPathLength = 247;

// Throws IoError 206 when `path` is longer than `limit`.
void requireLengthWithin(std::size_t limit, const std::string& path);

}  // namespace platform::sim

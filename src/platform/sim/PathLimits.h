#pragma once

#include "platform/PathLength.h"
#include "platform/sim/WindowsPath.h"

#include <cstddef>
#include <string>

namespace platform::sim {

// The sim limits paths as Windows does (see platform/PathLength.h), and besides:
// 1. The limit holds for the path as the program passes it and for the full path that it
//    resolves to, so a relative path does not get round it.
// 2. The path as passed is measured first, before its names are looked at.
// Wine is more lenient (it takes a 260-unit path, only looks at the path as passed and does not
// apply the folder's limit); the sim keeps to Windows' documented limits, so that a package that
// installs on the sim installs on Windows.

// Throws IoError 206 when `path` is longer than `limit` UTF-16 code units.
void requireLengthWithin(std::size_t limit, const std::string& path);

// The host keeps the sim's names as UTF-8, in at most 255 bytes a name, where Windows takes 255
// UTF-16 code units: a long name in a script of three bytes a letter (100 Chinese characters,
// say) fits Windows but not the host. A limit of the sim, not of Windows.
inline constexpr std::size_t MaxHostNameBytes = 255;

// Throws platform::Error saying so when the last name of `path`, which is to be made, is longer.
void requireHostCanHold(const WindowsPath& path);

}  // namespace platform::sim

#pragma once

#include "platform/sim/SimSettings.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace mkpackage {

// A file outside any package folder, seen by the installer's own code: its folder becomes drive
// `letter` of `machine`, and the Windows path of the file is returned.
std::string mapFileFolder(platform::sim::SimSettings& machine, char letter, const std::filesystem::path& file);

// Where the setup program given to "build --single-file" ends: the end of its program image,
// which must also be the end of the file, since the package is to follow it there. Throws
// Refusal when it is not a Windows program, or is already signed or followed by anything.
std::uint64_t plainProgramEnd(const std::filesystem::path& setupExe);

}  // namespace mkpackage

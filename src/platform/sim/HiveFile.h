#pragma once

#include "platform/sim/SimSettings.h"

#include <string>
#include <vector>

namespace platform::sim {

// The simulated registry kept in a host text file between runs, one value a line:
//   KEY<TAB>NAME<TAB>sz<TAB>TEXT   or   KEY<TAB>NAME<TAB>dword<TAB>NUMBER
// KEY is the whole path under HKEY_CURRENT_USER, or under HKEY_LOCAL_MACHINE when it begins
// with "HKLM\" (so a user's key of that name cannot be kept). In KEY, NAME and TEXT the characters "%", tab,
// CR and LF are written as %25, %09, %0D and %0A, so that any value fits on its line.

// The values of the file at `hostPath`; none when the file does not exist. Throws
// std::runtime_error, naming the line, for a file that is not one of these.
std::vector<SimRegistryValue> readHiveFile(const std::string& hostPath);

// Replaces the file at `hostPath` with `values`. Throws std::runtime_error when it cannot.
void writeHiveFile(const std::string& hostPath, const std::vector<SimRegistryValue>& values);

}  // namespace platform::sim

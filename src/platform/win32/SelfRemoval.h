#pragma once

#include <optional>
#include <string>

namespace platform::win32 {

// Starts the helper that removes `program` (a file named "uninstall.exe") and then its folder,
// if empty, once this process has ended; see SelfRemoval.cpp for how. Returns once the helper
// holds what it needs, so that the caller may end. Throws IoError when it cannot be started;
// nothing of the helper stays behind then.
void startRemovalHelper(const std::string& program, const std::string& temporaryDirectory);

// When `arguments` (the command line after the program's name) are the helper's, does the
// helper's work and returns its exit code; otherwise returns nothing at once.
std::optional<int> runAsRemovalHelper(const std::string& arguments);

}  // namespace platform::win32

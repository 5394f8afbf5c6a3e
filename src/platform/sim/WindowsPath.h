#pragma once

#include <string>
#include <vector>

namespace platform::sim {

// An absolute Windows path after lexical resolution: the drive letter and the names below the
// drive's root, each in the case the program wrote it; no name is empty, "." or "..".
struct WindowsPath {
    char drive = 'C';
    std::vector<std::string> names;

    WindowsPath root() const { return WindowsPath{drive, {}}; }

    // "C:\" at a root, "C:\a\b" below it: no trailing "\" but at a root.
    std::string text() const;
};

}  // namespace platform::sim

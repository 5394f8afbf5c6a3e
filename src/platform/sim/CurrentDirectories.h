#pragma once

#include "platform/sim/WindowsPath.h"

#include <map>
#include <string>

namespace platform::sim {

// The process's current directory and, as Windows keeps them, one remembered directory per
// drive. Turns the paths a program writes into absolute paths, purely lexically: nothing here
// looks at the disk.
class CurrentDirectories {
public:
    explicit CurrentDirectories(WindowsPath initial);

    const WindowsPath& current() const { return byDrive_.at(currentDrive_); }

    // Makes `directory` current, and remembers it as its drive's directory.
    void moveTo(const WindowsPath& directory);

    // Resolves `path`: "C:\x" as it is, "\x" from the current drive's root, "C:x" from drive C's
    // remembered directory (its root until it has one), "x" from the current directory. Empty
    // names and "." are dropped; ".." removes the name before it and stops at the root. Throws
    // IoError 123 for a name with characters Windows forbids, 3 for an empty path.
    WindowsPath resolve(const std::string& path) const;

private:
    WindowsPath directoryOf(char drive) const;

    std::map<char, WindowsPath> byDrive_;
    char currentDrive_;
};

}  // namespace platform::sim

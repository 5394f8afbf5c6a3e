#pragma once

#include <optional>
#include <string>

namespace platform {

// What an install for the current user or for all users asks of the system besides Platform:
// whether the process may change the machine, the folders of each scope, and a start of this
// program again with elevation; the registry of either hive is Platform's. Strings are UTF-8,
// paths Windows paths without a trailing "\".
class MachineScopes {
public:
    virtual ~MachineScopes() = default;

    // Whether the process runs elevated: an administrator's elevated token, or a system that
    // does not filter tokens (UAC off, Wine).
    virtual bool isElevated() = 0;

    // The current user's own programs folder (%LOCALAPPDATA%\Programs on Windows 10 and 11).
    virtual std::string userProgramFilesFolder() = 0;

    // The all-users Programs folder of the Start menu.
    virtual std::string commonProgramsFolder() = 0;

    // The system's program files folder: for a 32-bit program on 64-bit Windows, the one for
    // 32-bit programs.
    virtual std::string programFilesFolder() = 0;

    // The program files folder for 64-bit programs; nothing on 32-bit Windows.
    virtual std::optional<std::string> programFiles64Folder() = 0;

    // Starts this program again, elevated, with the command line `arguments` (what follows the
    // program's name), and waits for it to end. Returns its exit code, or nothing when the
    // user refused the prompt. With UAC off the new process runs without elevation, as this one
    // does. Throws Error when the program cannot be started.
    virtual std::optional<int> runElevated(const std::string& arguments) = 0;
};

}  // namespace platform

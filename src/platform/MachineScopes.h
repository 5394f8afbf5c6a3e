#pragma once

#include "platform/RegistryHive.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What an install for the current user or for all users asks of the system besides Platform:
// whether the process may change the machine, the folders of each scope, the registry of either
// hive, and a start of this program again with elevation. Strings are UTF-8, paths Windows
// paths without a trailing "\".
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

    // Writes a value of <hive>\<key>, creating the key and those above it if missing; an
    // existing value of that name is replaced. Failures throw IoError with the system's code:
    // AccessDenied for the machine's hive in a process without elevation. Each call takes the
    // machine's hive in the view that `hive` names (see RegistryHive).
    virtual void writeRegistryString(RegistryHive hive, const std::string& key, const std::string& valueName,
                                     const std::string& text) = 0;
    virtual void writeRegistryNumber(RegistryHive hive, const std::string& key, const std::string& valueName,
                                     std::uint32_t number) = 0;

    // Reads a string value of <hive>\<key> without creating anything: nothing when the key or
    // the value is missing; Error("Invalid data type for 'NAME'") for a value that is not a string.
    virtual std::optional<std::string> readRegistryString(RegistryHive hive, const std::string& key,
                                                          const std::string& valueName) = 0;

    // Removes <hive>\<key> with its values and every key below it; a missing key is no error.
    virtual void removeRegistryKey(RegistryHive hive, const std::string& key) = 0;

    // Names of the subkeys of <hive>\<key>, sorted without regard to case; empty when it is missing.
    virtual std::vector<std::string> registrySubkeys(RegistryHive hive, const std::string& key) = 0;

    // Starts this program again, elevated, with the command line `arguments` (what follows the
    // program's name), and waits for it to end. Returns its exit code, or nothing when the
    // user refused the prompt. With UAC off the new process runs without elevation, as this one
    // does. Throws Error when the program cannot be started.
    virtual std::optional<int> runElevated(const std::string& arguments) = 0;
};

}  // namespace platform

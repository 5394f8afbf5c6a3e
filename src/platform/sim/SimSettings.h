#pragma once

#include "platform/Platform.h"
#include "platform/RegistryHive.h"
#include "platform/sim/OtherApplications.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::sim {

// One drive of the simulated machine: a host folder that stands for the drive's root.
struct SimDrive {
    std::string hostFolder;

    // What the free-space query reports; unset means the host folder's real free space.
    std::optional<std::uint64_t> freeSpace;

    // The free-space query fails, whatever freeSpace says.
    bool freeSpaceQueryFails = false;

    // Bytes that the sim still lets be written to files on this drive; unset means no limit.
    std::optional<std::uint64_t> writeLimit;
};

// A registry value's data: a string, or a number standing for every type that is not one.
using RegistryData = std::variant<std::string, std::uint32_t>;

// A registry value: <hive>\<key>\<subkey>, value <name>; the current user's unless said.
struct SimRegistryValue {
    std::string key;
    std::string subkey;
    std::string name;
    RegistryData data;
    RegistryHive hive = RegistryHive::CurrentUser;
};

// The simulated Windows and the installer's place in it, which decide the program files folders
// and the view of the machine's registry.
enum class SimWindows {
    // 64-bit Windows running a 64-bit installer: one program files folder, one registry view.
    Native64,
    // 64-bit Windows running a 32-bit installer: its program files folder is the one for 32-bit
    // programs, and its keys under the machine's Software go to Software\WOW6432Node, unless it
    // asks for the 64-bit view.
    Wow64,
    // 32-bit Windows: one program files folder, and none for 64-bit programs.
    Windows32,
};

struct SimSettings {
    // The drives by letter, either case.
    std::map<char, SimDrive> drives;

    // The process's current directory at start; empty means the root of the first drive.
    std::string currentDirectory;

    std::vector<SimRegistryValue> registry;

    // The Windows path of the running program's own file; empty means it has none.
    std::string programFile;

    // The user's folder for temporary files, ending in "\"; it need not exist.
    std::string temporaryDirectory = "C:\\TEMP\\";

    // The system's 8-bit code page, in which a package without the UTF-8 marker is read.
    unsigned codePage = 1252;

    // The process runs unelevated, as a standard user's does (see SimRights.h); by default it
    // runs elevated, as every program does under Wine.
    bool standardUser = false;

    // The user's local application data, %LOCALAPPDATA%; the folder under "C:\Users\" that
    // holds it is the user's own.
    std::string localAppData = "C:\\Users\\u\\AppData\\Local";

    // The all-users Programs folder of the Start menu.
    std::string commonPrograms = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";

    SimWindows windows = SimWindows::Native64;

    // What the local clock shows, always.
    LocalTime clock{2024, 5, 17, 9, 30, 0, 0};

    // The other programs running on the machine and the files they hold; copies of the settings
    // share them, as the processes of one machine do.
    std::shared_ptr<OtherApplications> otherApplications = std::make_shared<OtherApplications>();
};

}  // namespace platform::sim

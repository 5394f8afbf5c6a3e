#pragma once

#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace install {

class EntryRegistry;

// Where Windows lists the programs installed for the current user, under HKEY_CURRENT_USER, and
// how our own entries there begin.
inline constexpr char UninstallKeys[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char EntryPrefix[] = "TaviroSetup-";

// One of our entries in that package, as an install wrote it.
struct InstalledEntry {
    // The whole key under its hive's root.
    std::string key;
    // Its InstallLocation: the install folder, ending in "\".
    std::string installPath;
    // The path in its UninstallString, without the quotes.
    std::string uninstaller;
};

// Our entries, in the hive of `registry`, for the program `programName` (any letter case)
// whose install folder is the folder `folder` by identity, however either is spelt: another
// drive letter for the same folder, letter case, short names. Entries of other installers are
// never looked at. Reads the registry without creating anything; its failures throw the
// platform's errors.
std::vector<InstalledEntry> entriesFor(platform::Platform& platform, EntryRegistry& registry,
                                       const std::string& programName, const std::string& folder);

}  // namespace install

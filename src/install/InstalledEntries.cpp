#include "install/InstalledEntries.h"

#include "install/EntryRegistry.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

#include <optional>

namespace install {

namespace {

std::string unquoted(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string withClosingSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder;
}

bool isOurs(const std::string& subkey)
{
    return platform::lowerAscii(subkey.substr(0, sizeof EntryPrefix - 1)) == platform::lowerAscii(EntryPrefix);
}

}  // namespace

std::vector<InstalledEntry> entriesFor(platform::Platform& platform, EntryRegistry& registry,
                                       const std::string& programName, const std::string& folder)
{
    std::vector<InstalledEntry> found;
    const auto wanted = platform.identity(folder);
    if (!wanted)
        return found;
    for (const std::string& subkey : registry.subkeys(UninstallKeys)) {
        if (!isOurs(subkey))
            continue;
        const std::string key = std::string(UninstallKeys) + "\\" + subkey;
        std::optional<std::string> name, location, uninstaller;
        try {
            name = registry.readString(key, "DisplayName");
            location = registry.readString(key, "InstallLocation");
            uninstaller = registry.readString(key, "UninstallString");
        } catch (const platform::Error&) {
            // A value of another type is not what an install of ours wrote: no entry of ours.
            continue;
        }
        if (!name || !location || !uninstaller || !platform::sameNameIgnoringCase(*name, programName) ||
            location->empty() || platform.identity(*location) != wanted)
            continue;
        found.push_back({key, withClosingSeparator(*location), unquoted(*uninstaller)});
    }
    return found;
}

}  // namespace install

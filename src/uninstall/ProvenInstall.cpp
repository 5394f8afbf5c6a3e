#include "uninstall/ProvenInstall.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/InstalledEntries.h"
#include "install/UninstallEntry.h"
#include "platform/Platform.h"

namespace uninstall {

ProvenInstall proveInstall(platform::Platform& platform, const std::string& folder)
{
    const config::ConfigList list = loadRecord(platform, folder);
    const std::string programName = list.line(config::lines::ProgramName);
    const auto entries = install::entriesFor(platform, programName, folder);
    if (entries.empty())
        throw NoRecord("No installation was found in " + folder + ": no installed program " + programName +
                       " is listed with this folder.");

    ProvenInstall proven;
    std::string installPath;
    const auto uninstaller = platform.identity(folder + install::UninstallerName);
    for (const install::InstalledEntry& entry : entries) {
        if (!uninstaller || platform.identity(entry.uninstaller) != uninstaller)
            continue;
        proven.entryKeys.push_back(entry.key);
        installPath = entry.installPath;
    }
    if (proven.entryKeys.empty())
        throw NoRecord("No installation was found in " + folder + ": " + folder + install::UninstallerName +
                       " is not the uninstaller that the list of installed programs names.");
    proven.record = checkRecord(list, installPath);
    return proven;
}

}  // namespace uninstall

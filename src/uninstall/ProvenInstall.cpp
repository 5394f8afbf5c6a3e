#include "uninstall/ProvenInstall.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/EntryRegistry.h"
#include "install/InstalledEntries.h"
#include "install/UninstallEntry.h"
#include "package/PackageProperties.h"
#include "platform/MachineScopes.h"
#include "platform/Platform.h"

namespace uninstall {

namespace {

// The scope whose hive lists `folder` for the program of `record`, with those entries; the user's
// when neither does. The machine's entries of 64-bit programs are in the registry's 64-bit view.
std::pair<install::InstallScope, std::vector<install::InstalledEntry>> listingScope(platform::Platform& platform,
                                                                                    platform::MachineScopes* machine,
                                                                                    const config::ConfigList& record,
                                                                                    const std::string& folder)
{
    const std::string programName = record.line(config::lines::ProgramName);
    install::InstallScope scope;
    install::EntryRegistry userHive(platform, scope);
    auto entries = install::entriesFor(platform, userHive, programName, folder);
    if (!entries.empty() || !machine)
        return {scope, entries};
    const auto machineHive =
        package::isX64Package(record) ? platform::RegistryHive::LocalMachine64 : platform::RegistryHive::LocalMachine;
    const install::InstallScope allUsers{machine->commonProgramsFolder(), machineHive};
    install::EntryRegistry machineEntries(platform, allUsers);
    entries = install::entriesFor(platform, machineEntries, programName, folder);
    return entries.empty() ? std::pair{scope, entries} : std::pair{allUsers, entries};
}

}  // namespace

ProvenInstall proveInstall(platform::Platform& platform, platform::MachineScopes* machine, const std::string& folder)
{
    const config::ConfigList list = loadRecord(platform, folder);
    const std::string programName = list.line(config::lines::ProgramName);
    const auto [scope, entries] = listingScope(platform, machine, list, folder);
    if (entries.empty())
        throw NoRecord("No installation was found in " + folder + ": no installed program " + programName +
                       " is listed with this folder.");

    ProvenInstall proven;
    proven.scope = scope;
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

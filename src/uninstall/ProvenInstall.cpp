/*
 * Decides whether a folder holds an installation that may be removed, and for whom it was
 * installed. The record read from the folder gives the program name, that name finds the registry
 * entries listing the folder, and the entries are narrowed to those naming the folder's own
 * uninstaller. The record is checked last, against the path such an entry stores. Finding no
 * entry, or none that matches, throws NoRecord.
 */
#include "uninstall/ProvenInstall.h"

#include "package/PackageDescription.h"
#include "install/EntryRegistry.h"
#include "install/InstalledEntries.h"
#include "install/UninstallEntry.h"
#include "platform/MachineScopes.h"
#include "platform/Platform.h"

namespace uninstall {

namespace {

// The scope whose hive lists `folder` for the program of `record`, with those entries; the user's
// when neither does. The machine's entries of 64-bit programs are in the registry's 64-bit view.
std::pair<install::InstallScope, std::vector<install::InstalledEntry>> listingScope(platform::Platform& platform,
                                                                                    platform::MachineScopes* machine,
                                                                                    const package::PackageDescription& record,
                                                                                    const std::string& folder)
{
    const std::string programName = record.programName();
    install::InstallScope scope;
    install::EntryRegistry userHive(platform, scope);
    auto entries = install::entriesFor(platform, userHive, programName, folder);
    // A hit in the user's hive ends the search. A null `machine` ends it too, with an empty list
    // that proveInstall turns into NoRecord.
    if (!entries.empty() || !machine)
        return {scope, entries};
    const auto machineHive =
        record.isX64() ? platform::RegistryHive::LocalMachine64 : platform::RegistryHive::LocalMachine;
    const install::InstallScope allUsers{machine->commonProgramsFolder(), machineHive};
    install::EntryRegistry machineEntries(platform, allUsers);
    entries = install::entriesFor(platform, machineEntries, programName, folder);
    return entries.empty() ? std::pair{scope, entries} : std::pair{allUsers, entries};
}

}  // namespace

ProvenInstall proveInstall(platform::Platform& platform, platform::MachineScopes* machine, const std::string& folder)
{
    const package::PackageDescription package = loadRecord(platform, folder);
    const std::string programName = package.programName();
    const auto [scope, entries] = listingScope(platform, machine, package, folder);
    if (entries.empty())
        throw NoRecord("No installation was found in " + folder + ": no installed program " + programName +
                       " is listed with this folder.");

    ProvenInstall proven;
    proven.scope = scope;
    std::string installPath;
    const auto uninstaller = platform.identity(folder + install::UninstallerName);
    for (const install::InstalledEntry& entry : entries) {
        // Without the first test, a missing uninstaller would equal an entry whose file has no
        // identity either, and the entry would count as proof.
        if (!uninstaller || platform.identity(entry.uninstaller) != uninstaller)
            continue;
        proven.entryKeys.push_back(entry.key);
        // Every matching key is kept, but the path is that of the last match.
        installPath = entry.installPath;
    }
    if (proven.entryKeys.empty())
        throw NoRecord("No installation was found in " + folder + ": " + folder + install::UninstallerName +
                       " is not the uninstaller that the list of installed programs names.");
    // checkRecord wants the path to end in the folder name the record holds, which the spelling in
    // `folder` need not do.
    proven.record = checkRecord(package, installPath);
    return proven;
}

}  // namespace uninstall

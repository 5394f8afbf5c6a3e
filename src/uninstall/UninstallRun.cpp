#include "uninstall/UninstallRun.h"

#include "install/CreateLink.h"
#include "install/EntryRegistry.h"
#include "install/FilesInUseCheck.h"
#include "install/FolderRecord.h"
#include "install/UninstallEntry.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"
#include "uninstall/ProvenInstall.h"
#include "uninstall/Removals.h"
#include "uninstall/UninstallHost.h"

#include <algorithm>
#include <string>
#include <vector>

namespace uninstall {

namespace {

// The folders of `made` (paths inside `installPath`) that are still there and hold something
// the install did not make: those the user is told were kept. A folder that stays only for the
// kept folders inside it is not named again.
std::vector<std::string> keptFolders(platform::Platform& platform, const std::string& installPath,
                                     const std::vector<std::string>& made)
{
    std::vector<std::string> remaining;
    for (const std::string& folder : made)
        if (platform.directoryExists(installPath + folder))
            remaining.push_back(folder);
    std::vector<std::string> kept;
    for (const std::string& folder : remaining) {
        const auto madeHere = [&](const std::string& entry) {
            return std::any_of(remaining.begin(), remaining.end(), [&](const std::string& other) {
                return platform::sameNameIgnoringCase(other, folder + "\\" + entry);
            });
        };
        const auto entries = platform.directoryEntries(installPath + folder);
        if (!std::all_of(entries.begin(), entries.end(), madeHere))
            kept.push_back(installPath + folder + "\\");
    }
    return kept;
}

std::string keptMessage(const std::string& folder)
{
    return "\nThe folder " + folder + " was kept because it holds other files . ";
}

// The uninstaller's file goes once the program has ended, through a copy of it in the
// temporary folder: without that folder it cannot go at all, which the user is told as such.
void arrangeSelfRemoval(platform::Platform& platform, Removals& removals, const std::string& uninstaller)
{
    const std::string temporary = platform.temporaryDirectory();
    const std::string advice = "make sure that the temporary folder " + temporary + " exists and can be written to";
    if (!platform.directoryExists(temporary)) {
        removals.failed(uninstaller, "it cannot remove itself: the temporary folder " + temporary + " does not exist",
                        advice);
        return;
    }
    try {
        platform.removeProgramAfterExit();
    } catch (const platform::Error& error) {
        removals.failed(uninstaller,
                        "it cannot remove itself through the temporary folder " + temporary + ": " + error.what(),
                        advice);
    }
}

}  // namespace

UninstallOutcome runUninstall(platform::Platform& platform, platform::MachineScopes* machine, UninstallHost& host)
{
    const auto program = platform.programFile();
    if (!program)
        throw NoRecord("No installation was found: the program has no folder of its own.");
    const ProvenInstall proven = proveInstall(platform, machine, platform::folderOf(*program));
    const UninstallRecord& record = proven.record;
    const std::string& installPath = record.installPath;
    const std::vector<std::string> made = madeFolders(platform, record);

    if (!host.confirm("Are you sure you wish to remove " + record.programName + " and all of its components ?"))
        return UninstallOutcome::Cancelled;
    // The applications closed here are not started again: their program is being removed.
    std::vector<std::string> installed;
    for (const std::string& path : record.files)
        installed.push_back(installPath + path);
    if (install::freeFilesInUse(platform, host, installed).left)
        return UninstallOutcome::Cancelled;

    Removals removals(platform);
    // Each stage runs only when everything before it went: what stays keeps the record, the
    // uninstaller and the entry that lead back to it.
    const auto stopsHere = [&] {
        if (!removals.anyFailed())
            return false;
        host.inform(removals.incompleteMessage(record.programName));
        return true;
    };
    for (const std::string& path : record.files)
        removals.removeFileIn(installPath, path);
    // Only folders that this install made go, deepest first, and only when nothing is left in them.
    for (const std::string& folder : made)
        removals.removeFolderIfEmpty(installPath, folder);
    const std::string groupFolder = install::groupFolder(platform, record.group, proven.scope);
    for (const std::string& link : record.shortcuts)
        removals.removeFileIn(groupFolder, link);
    // An empty group name puts the shortcuts straight into the Programs folder, which stays.
    if (!record.group.empty())
        removals.removeFolderIfEmpty(groupFolder);
    if (stopsHere())
        return UninstallOutcome::Incomplete;

    // What leads back to the install goes last and together, the fallible steps first: the
    // uninstaller's removal is arranged (it happens only when this run ends with exit code 0),
    // then the entries go, then the record. A run that stops before the record has gone leaves
    // all three, so the uninstaller can be started again.
    const std::string uninstaller = installPath + install::UninstallerName;
    const bool runningAsUninstaller = install::isFoldersUninstaller(platform, *program);
    removals.requireWritable(installPath, RecordName);
    if (!removals.anyFailed() && runningAsUninstaller)
        arrangeSelfRemoval(platform, removals, uninstaller);
    if (stopsHere())
        return UninstallOutcome::Incomplete;
    install::EntryRegistry registry(platform, proven.scope);
    for (const std::string& key : proven.entryKeys) {
        try {
            registry.removeKey(key);
        } catch (const platform::Error& error) {
            removals.failed("the registry entry " + registry.hiveName() + "\\" + key, error.what());
        }
    }
    if (stopsHere())
        return UninstallOutcome::Incomplete;
    removals.removeFileIn(installPath, RecordName);
    removals.removeFileIn(installPath, install::FolderRecordName);
    if (!runningAsUninstaller)
        removals.removeFileIn(installPath, install::UninstallerName);

    bool folderGoes = true;
    if (runningAsUninstaller) {
        folderGoes = removals.holdsNothingBut(installPath, install::UninstallerName);
    } else {
        removals.removeFolderIfEmpty(installPath);
        folderGoes = !platform.directoryExists(installPath);
    }
    if (stopsHere())
        return UninstallOutcome::Incomplete;

    std::string done = record.programName + " has been successfully removed ! ";
    for (const std::string& folder : keptFolders(platform, installPath, made))
        done += keptMessage(folder);
    if (!folderGoes)
        done += keptMessage(installPath);
    host.inform(done);
    return UninstallOutcome::Removed;
}

}  // namespace uninstall

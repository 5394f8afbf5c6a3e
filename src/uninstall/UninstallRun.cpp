#include "uninstall/UninstallRun.h"

#include "install/CreateLink.h"
#include "install/UninstallEntry.h"
#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "uninstall/UninstallHost.h"
#include "uninstall/UninstallRecord.h"

#include <algorithm>

namespace uninstall {

namespace {

// Removals that go on past a failure, keeping each failure for the closing message.
class Removals {
public:
    explicit Removals(platform::Platform& platform) : platform_(platform) {}

    // A file that is already gone counts as removed.
    void removeFile(const std::string& path)
    {
        try {
            platform_.removeFile(path);
        } catch (const platform::IoError& error) {
            if (error.code() != platform::IoError::FileNotFound && error.code() != platform::IoError::PathNotFound)
                failed(path, error);
        }
    }

    // True when `folder` holds nothing, or nothing but the file `goingLater` (any letter case).
    bool holdsNothingBut(const std::string& folder, const std::string& goingLater) const
    {
        const auto entries = platform_.directoryEntries(folder);
        return std::all_of(entries.begin(), entries.end(), [&](const std::string& name) {
            return !goingLater.empty() && platform::lowerAscii(name) == platform::lowerAscii(goingLater);
        });
    }

    // Removes `folder` when it exists and holds nothing.
    void removeFolderIfEmpty(const std::string& folder)
    {
        if (!platform_.directoryExists(folder) || !holdsNothingBut(folder, {}))
            return;
        try {
            platform_.removeDirectory(folder);
        } catch (const platform::Error& error) {
            failed(folder, error);
        }
    }

    void failed(const std::string& what, const std::exception& error)
    {
        failures_.push_back(what + " (" + error.what() + ")");
    }

    const std::vector<std::string>& failures() const { return failures_; }

private:
    platform::Platform& platform_;
    std::vector<std::string> failures_;
};

std::string folderOf(const std::string& path)
{
    return path.substr(0, path.rfind('\\') + 1);
}

std::string incompleteMessage(const std::string& programName, const std::vector<std::string>& failures)
{
    std::string text = programName + " could not be removed completely . These could not be removed :";
    for (const std::string& failure : failures)
        text += "\n" + failure;
    return text + "\nClose whatever uses them and start the uninstaller again .";
}

}  // namespace

UninstallOutcome runUninstall(platform::Platform& platform, UninstallHost& host)
{
    const auto program = platform.programFile();
    if (!program)
        throw NoRecord("No installation was found: the program has no folder of its own.");
    const std::string installPath = folderOf(*program);
    const UninstallRecord record = readRecord(platform, installPath);

    if (!host.confirm("Are you sure you wish to remove " + record.programName + " and all of its components ?"))
        return UninstallOutcome::Cancelled;

    Removals removals(platform);
    // Each stage runs only when everything before it went: what stays keeps the list, the
    // uninstaller and the entry that lead back to it.
    const auto stopsHere = [&] {
        if (removals.failures().empty())
            return false;
        host.inform(incompleteMessage(record.programName, removals.failures()));
        return true;
    };
    for (const std::string& name : record.files)
        removals.removeFile(installPath + name);
    const std::string groupFolder = install::groupFolder(platform, record.group);
    for (const std::string& link : record.shortcuts)
        removals.removeFile(groupFolder + link);
    // An empty group name puts the shortcuts straight into the Programs folder, which stays.
    if (!record.group.empty())
        removals.removeFolderIfEmpty(groupFolder);
    if (stopsHere())
        return UninstallOutcome::Incomplete;

    removals.removeFile(installPath + "config.txt");
    if (stopsHere())
        return UninstallOutcome::Incomplete;

    // A running program's file cannot be deleted: the platform sees to it once the program ends.
    const std::string uninstaller = installPath + install::UninstallerName;
    const auto self = platform.identity(*program);
    const bool runningAsUninstaller = self && self == platform.identity(uninstaller);
    if (runningAsUninstaller) {
        try {
            platform.removeProgramAfterExit();
        } catch (const platform::Error& error) {
            removals.failed(uninstaller, error);
        }
    } else {
        removals.removeFile(uninstaller);
    }
    if (stopsHere())
        return UninstallOutcome::Incomplete;

    const std::string key = install::uninstallKey(platform, record.programName, installPath);
    try {
        platform.removeUserRegistryKey(key);
    } catch (const platform::Error& error) {
        removals.failed("the registry entry HKEY_CURRENT_USER\\" + key, error);
    }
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
    if (!folderGoes)
        done += "\nThe folder " + installPath + " was kept because it holds other files . ";
    host.inform(done);
    return UninstallOutcome::Removed;
}

}  // namespace uninstall

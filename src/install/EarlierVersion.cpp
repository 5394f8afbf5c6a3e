#include "install/EarlierVersion.h"

#include "package/PackageDescription.h"
#include "install/CreateLink.h"
#include "install/UninstallEntry.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/PathSet.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

#include <algorithm>

namespace install {

std::optional<EarlierVersion> findEarlierVersion(platform::Platform& platform, const package::PackageDescription& package,
                                                 const std::string& installPath, const RunNote& note)
{
    if (!hasOwnFolder(package) || !platform.attributes(installPath + RecordName))
        return std::nullopt;
    try {
        EarlierVersion earlier{checkRecord(loadRecord(platform, installPath), installPath), {}};
        earlier.madeFolders = madeFolders(platform, earlier.record);
        // Read deepest first, for removing; kept in the order made, for the new record.
        std::reverse(earlier.madeFolders.begin(), earlier.madeFolders.end());
        return earlier;
    } catch (const NoRecord& damaged) {
        note("The files of the earlier version were kept: " + std::string(damaged.what()));
        return std::nullopt;
    }
}

std::vector<std::string> foldersMadeSoFar(const EarlierVersion& earlier, const UninstallRecord& next,
                                          const std::vector<std::string>& madeNow)
{
    std::vector<std::string> made;
    for (const std::string& folder : earlier.madeFolders)
        if (next.folders.contains(folder))
            made.push_back(folder);
    made.insert(made.end(), madeNow.begin(), madeNow.end());
    return made;
}

namespace {

// The earlier version's shortcuts that the new one did not make again: in the same group, those
// of other names; in another group, all of them, then that group's folder once it is empty.
void removeLeftShortcuts(platform::Platform& platform, const EarlierVersion& earlier, const UninstallRecord& next,
                         const InstallScope& scope, const RunNote& note)
{
    if (earlier.record.shortcuts.empty())
        return;
    const bool sameGroup = platform::upperCaseName(earlier.record.group) == platform::upperCaseName(next.group);
    const platform::PathSet madeAgain(sameGroup ? next.shortcuts : std::vector<std::string>{});
    std::string group;
    try {
        group = groupFolder(platform, earlier.record.group, scope);
    } catch (const platform::Error& error) {
        note(std::string("Kept from the earlier version: its shortcuts (") + error.what() + ")");
        return;
    }
    for (const std::string& link : earlier.record.shortcuts) {
        if (madeAgain.contains(link))
            continue;
        try {
            platform.removeFileIn(group, link);
        } catch (const platform::IoError& error) {
            if (error.code() != platform::WindowsError::FileNotFound)
                note("Kept from the earlier version: " + group + link + " (" + error.what() + ")");
        }
    }
    // An empty group name puts the shortcuts straight into the Programs folder, which stays.
    if (sameGroup || earlier.record.group.empty() || !platform.directoryExists(group))
        return;
    try {
        platform.removeDirectory(group);
    } catch (const platform::IoError&) {
        // Something else is in the group: the user's, or another program's.
    }
}

}  // namespace

void removeLeftovers(platform::Platform& platform, const EarlierVersion& earlier, const UninstallRecord& next,
                     const InstallScope& scope, const RunNote& note)
{
    removeLeftShortcuts(platform, earlier, next, scope, note);
    const std::string& installPath = next.installPath;
    const platform::PathSet nextFiles(next.files);
    for (const std::string& file : earlier.record.files) {
        if (nextFiles.contains(file))
            continue;
        try {
            platform.removeFileIn(installPath, file);
        } catch (const platform::IoError& error) {
            if (error.code() != platform::WindowsError::FileNotFound)
                note("Kept from the earlier version: " + installPath + file + " (" + error.what() + ")");
        }
    }
    // Deepest first, so that a folder emptied by the one inside it going can go too.
    for (auto folder = earlier.madeFolders.rbegin(); folder != earlier.madeFolders.rend(); ++folder) {
        if (next.folders.contains(*folder) || !platform.directoryExists(installPath + *folder))
            continue;
        try {
            platform.removeFolderIn(installPath, *folder);
        } catch (const platform::IoError& error) {
            const std::string why =
                error.code() == platform::WindowsError::DirectoryNotEmpty ? "it holds other files" : error.what();
            note("Kept from the earlier version: " + installPath + *folder + "\\ (" + why + ")");
        }
    }
}

}  // namespace install

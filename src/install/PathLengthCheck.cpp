/*
 * Tests the paths an install would make against the length limits for folders and for files,
 * making none of them, and throws at the first that is too long. Names are joined onto installPath
 * as they stand, so a non-empty installPath must already end in a backslash. The order of the
 * checks decides which path the error names, so a new check belongs at its place in the run's
 * order.
 */
#include "install/PathLengthCheck.h"

#include "package/PackageDescription.h"
#include "install/CreateLink.h"
#include "install/FileTableCheck.h"
#include "install/FolderRecord.h"
#include "install/LongPath.h"
#include "install/Shortcuts.h"
#include "install/UninstallEntry.h"
#include "package/PackedFiles.h"
#include "platform/EntryPath.h"
#include "platform/PathLength.h"
#include "platform/Platform.h"

#include <vector>

namespace install {

namespace {

void requireWithin(std::size_t limit, const std::string& path)
{
    if (platform::isLongerThan(path, limit))
        throw pathTooLong(path);
}

// The run makes a folder only where there is none yet.
void requireNewFolderWithin(platform::Platform& platform, const std::string& folder)
{
    if (!platform.directoryExists(folder))
        requireWithin(platform::MaxDirectoryPathLength, folder);
}

void requireShortcutsFit(platform::Platform& platform, const package::PackageDescription& package, const InstallScope& scope)
{
    std::vector<std::string> targets;
    for (const std::string& target : package.shortcutLines())
        if (!target.empty())
            targets.push_back(target);
    // Without a shortcut no group folder is made, so its length must not refuse the package.
    if (targets.empty())
        return;
    std::string folder;
    try {
        folder = groupFolderPath(platform, package.group(), scope);
    } catch (const platform::Error&) {
        // A Programs folder that the registry cannot tell is the run's to report where it makes
        // the first shortcut, as without this check.
        return;
    }
    requireNewFolderWithin(platform, folder);
    // The link's name counts, not the target's path: bin\tool.exe adds only the 8 characters of
    // tool.lnk.
    for (const std::string& target : targets)
        requireWithin(platform::MaxPathLength, folder + linkNameFor(target));
}

}  // namespace

void requirePathsFit(platform::Platform& platform, const package::PackageDescription& package, const package::PackedFiles& files,
                     const std::string& installPath, const InstallScope& scope)
{
    requireNewFolderWithin(platform, installPath);
    const std::int32_t count = files.count();
    bool anyFolder = false;
    // Entries count from 1. The 64-bit counter can step past a count of 2147483647 and end the
    // loop, where a 32-bit one would overflow.
    for (std::int64_t file = 1; file <= count; ++file) {
        const std::string name = files.name(file);
        const std::string path = pathOfEntry(name);
        std::vector<std::string> folders = platform::enclosingFolders(path);
        // A folder entry's own path joins the folders, so it meets the directory limit and sets
        // anyFolder even at the top level.
        if (package::isFolderEntry(name))
            folders.push_back(path);
        else
            requireWithin(platform::MaxPathLength, installPath + path);
        for (const std::string& folder : folders)
            requireWithin(platform::MaxDirectoryPathLength, installPath + folder);
        anyFolder = anyFolder || !folders.empty();
    }
    requireShortcutsFit(platform, package, scope);
    requireWithin(platform::MaxPathLength, installPath + RecordName);
    if (anyFolder)
        requireWithin(platform::MaxPathLength, installPath + FolderRecordName);
    if (platform.programFile() && hasOwnFolder(package))
        requireWithin(platform::MaxPathLength, installPath + UninstallerName);
}

}  // namespace install

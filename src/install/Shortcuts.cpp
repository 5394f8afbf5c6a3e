/*
 * Names a package's shortcuts, checks them and the Programs folder, and makes the links.
 * linkNameFor serves both the clash check and createShortcuts, so the name compared is the name
 * made. The two require functions only look and throw, so they are of use before the first link is
 * made; createShortcuts works in line order and removes nothing itself when a later link fails.
 */
#include "install/Shortcuts.h"

#include "package/PackageDescription.h"
#include "install/CreateLink.h"
#include "install/SafeName.h"
#include "package/PackageCheck.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/UnicodeCase.h"

#include <algorithm>

namespace install {

// Drops the target's folders and swaps only the last extension: bin\tool.v2.exe gives tool.v2.lnk,
// and readme gives readme.lnk.
std::string linkNameFor(const std::string& target)
{
    const std::string name = platform::nameOf(target);
    const auto dot = name.rfind('.');
    // A dot with a colon after it starts no extension, so such a name is kept whole.
    if (dot == std::string::npos || name.find(':', dot) != std::string::npos)
        return name + ".lnk";
    return name.substr(0, dot) + ".lnk";
}

void requireDistinctShortcuts(const package::PackageDescription& package)
{
    const auto& targets = package.shortcutLines();
    for (std::size_t shortcut = 0; shortcut < targets.size(); ++shortcut) {
        const std::string& target = targets[shortcut];
        for (std::size_t earlier = 0; earlier < shortcut && !target.empty(); ++earlier) {
            const std::string& other = targets[earlier];
            // A clash counts only when a target lies in a folder: bin\tool.exe and tool.exe are
            // refused, while tool.exe and tool.txt pass though both give tool.lnk. One target
            // listed twice passes too, in any letter case.
            const bool inFolders = !platform::folderOf(target).empty() || !platform::folderOf(other).empty();
            if (inFolders && !platform::sameNameIgnoringCase(target, other) &&
                platform::sameNameIgnoringCase(linkNameFor(target), linkNameFor(other)))
                throw platform::Error(package::damagedConfigMessage(
                    package.programName(),
                    "lines " + package::shownShortcutLine(earlier) + " and " + package::shownShortcutLine(shortcut) +
                        " name the shortcuts '" + other + "' and '" + target + "', which would both be " +
                        linkNameFor(target)));
        }
    }
}

void requireProgramsFolder(platform::Platform& platform, const package::PackageDescription& package, const InstallScope& scope)
{
    const auto& targets = package.shortcutLines();
    if (std::all_of(targets.begin(), targets.end(), [](const std::string& target) { return target.empty(); }))
        return;
    std::string programs;
    try {
        programs = programsFolderPath(platform, scope);
    } catch (const platform::Error&) {
        // The registry's own failure is reported where the first shortcut is made, as ever.
        return;
    }
    if (programs.empty() || platform.directoryExists(programs))
        return;
    const std::string whose = scope.programsFolder.empty() ? "The Programs folder of your Start menu, "
                                                           : "The Programs folder of the Start menu for all users, ";
    // directoryExists has already failed, so attributes found here belong to something that is not
    // a folder.
    const std::string why = platform.attributes(programs) ? " is not a folder" : " does not exist";
    throw platform::IoError(platform::WindowsError::PathNotFound,
                            whose + programs + "," + why + ", so the shortcuts of " +
                                package.programName() + " cannot be made in it");
}

void createShortcuts(platform::Platform& platform, const package::PackageDescription& package, const std::string& installPath,
                     const InstallScope& scope)
{
    for (const std::string& target : package.shortcutLines()) {
        if (target.empty())
            continue;
        // Tested before the join, since a name with .. parts would reach outside installPath;
        // links made for earlier lines stay.
        requireSafeName(target, NameUse::Shortcut);
        // A program in a folder expects to start in its own folder.
        createLink(platform, package.group(), installPath + target, "", installPath + platform::folderOf(target),
                   linkNameFor(target), scope);
    }
}

}  // namespace install

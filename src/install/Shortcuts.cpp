#include "install/Shortcuts.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/CreateLink.h"
#include "install/SafeName.h"
#include "package/PackageCheck.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/UnicodeCase.h"

namespace install {

std::string linkNameFor(const std::string& target)
{
    const std::string name = platform::nameOf(target);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name.find(':', dot) != std::string::npos)
        return name + ".lnk";
    return name.substr(0, dot) + ".lnk";
}

void requireDistinctShortcuts(const config::ConfigList& list)
{
    for (std::size_t line = config::lines::FirstShortcut; line <= config::lines::LastShortcut; ++line) {
        const std::string target = list.line(line);
        for (std::size_t earlier = config::lines::FirstShortcut; earlier < line && !target.empty(); ++earlier) {
            const std::string other = list.line(earlier);
            const bool inFolders = !platform::folderOf(target).empty() || !platform::folderOf(other).empty();
            if (inFolders && !platform::sameNameIgnoringCase(target, other) &&
                platform::sameNameIgnoringCase(linkNameFor(target), linkNameFor(other)))
                throw platform::Error(package::damagedConfigMessage(
                    list.line(config::lines::ProgramName),
                    "lines " + config::lines::shown(earlier) + " and " + config::lines::shown(line) +
                        " name the shortcuts '" + other + "' and '" + target + "', which would both be " +
                        linkNameFor(target)));
        }
    }
}

void requireProgramsFolder(platform::Platform& platform, const config::ConfigList& list, const InstallScope& scope)
{
    bool anyShortcut = false;
    for (std::size_t line = config::lines::FirstShortcut; line <= config::lines::LastShortcut; ++line)
        anyShortcut = anyShortcut || !list.line(line).empty();
    if (!anyShortcut)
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
    const std::string why = platform.attributes(programs) ? " is not a folder" : " does not exist";
    throw platform::IoError(platform::WindowsError::PathNotFound,
                            whose + programs + "," + why + ", so the shortcuts of " +
                                list.line(config::lines::ProgramName) + " cannot be made in it");
}

void createShortcuts(platform::Platform& platform, const config::ConfigList& list, const std::string& installPath,
                     const InstallScope& scope)
{
    for (std::size_t line = config::lines::FirstShortcut; line <= config::lines::LastShortcut; ++line) {
        const std::string target = list.line(line);
        if (target.empty())
            continue;
        requireSafeName(target, NameUse::Shortcut);
        // A program in a folder expects to start in its own folder.
        createLink(platform, list.line(config::lines::Group), installPath + target, "", installPath + platform::folderOf(target),
                   linkNameFor(target), scope);
    }
}

}  // namespace install

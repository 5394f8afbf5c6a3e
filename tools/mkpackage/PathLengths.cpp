/*
 * Measures the paths an install would create and gives a clause for one that is longer than
 * Windows takes. The user's real folders are not known here, so the lines are set behind a default
 * install directory or a typical Programs folder, and a result holds for those places alone.
 * Folders are held to MaxDirectoryPathLength, files and shortcuts to MaxPathLength.
 */
#include "PathLengths.h"

#include "TablePath.h"
#include "install/Shortcuts.h"
#include "package/PackedFiles.h"
#include "platform/EntryPath.h"
#include "platform/PathLength.h"

namespace mkpackage {

namespace {

using platform::MaxDirectoryPathLength;
using platform::MaxPathLength;
using platform::pathLength;

const std::string InDefaultDirectory = "in the default install directory " + DefaultInstallDirectory;
const std::string InTypicalProgramsFolder = "in a typical user's Programs folder (" +
                                            std::to_string(TypicalProgramsFolder.size()) +
                                            " characters: C:\\Users\\, a user name of 20 characters, "
                                            "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs)";

std::optional<std::string> tooLong(const std::string& where, const std::string& what, const std::string& path,
                                   std::size_t limit)
{
    const std::size_t length = pathLength(path);
    // A path of exactly limit characters still passes.
    if (length <= limit)
        return std::nullopt;
    return where + " " + what + " would be " + std::to_string(length) + " characters long; Windows takes at most " +
           std::to_string(limit) + ", so the installer would refuse the package with \"I/O error 206\" before " +
           "writing anything";
}

std::string groupFolder(const std::string& group)
{
    return TypicalProgramsFolder + "\\" + group + "\\";
}

}  // namespace

std::optional<std::string> installFolderLengthProblem(const std::string& folderLine)
{
    // Nothing is put between the two parts, so DefaultInstallDirectory has to end in its own "\".
    return tooLong(InDefaultDirectory, "the install folder's path", DefaultInstallDirectory + folderLine,
                   MaxDirectoryPathLength);
}

std::optional<std::string> fileLengthProblem(const std::string& folderLine, const std::string& name)
{
    const auto folders = foldersOf(name);
    // The deepest folder is enough, since its path begins with those of the folders above it and
    // is the longest.
    if (!folders.empty())
        if (auto problem = tooLong(InDefaultDirectory, "the path of its folder " + folders.back(),
                                   DefaultInstallDirectory + folderLine + folders.back(), MaxDirectoryPathLength))
            return problem;
    // A folder entry installs no file, so its folder's path was all there was to measure.
    if (package::isFolderEntry(name))
        return std::nullopt;
    return tooLong(InDefaultDirectory, "the file's path", DefaultInstallDirectory + folderLine + name, MaxPathLength);
}

std::optional<std::string> groupLengthProblem(const std::string& group)
{
    return tooLong(InTypicalProgramsFolder, "the group folder's path", groupFolder(group), MaxDirectoryPathLength);
}

std::optional<std::string> shortcutLengthProblem(const std::string& group, const std::string& target)
{
    // The link lies straight in the group folder and is named after the target's last part, so the
    // "bin\" of "bin\app.exe" adds nothing to the length.
    return tooLong(InTypicalProgramsFolder, "the shortcut's path",
                   groupFolder(group) + install::linkNameFor(platform::nameOf(target)), MaxPathLength);
}

}  // namespace mkpackage

#include "PathLengths.h"

#include "install/Shortcuts.h"
#include "platform/sim/PathLimits.h"

namespace mkpackage {

namespace {

using platform::sim::MaxDirectoryPathLength;
using platform::sim::MaxPathLength;

const std::string InDefaultDirectory = "in the default install directory " + DefaultInstallDirectory;
const std::string InTypicalProgramsFolder = "in a typical user's Programs folder (" +
                                            std::to_string(TypicalProgramsFolder.size()) +
                                            " characters: C:\\Users\\, a user name of 20 characters, "
                                            "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs)";

std::optional<std::string> tooLong(const std::string& where, const std::string& what, const std::string& path,
                                   std::size_t limit, const std::string& outcome)
{
    if (path.size() <= limit)
        return std::nullopt;
    return where + " " + what + " would be " + std::to_string(path.size()) +
           " characters long; Windows takes at most " + std::to_string(limit) + ", so " + outcome;
}

std::string groupFolder(const std::string& group)
{
    return TypicalProgramsFolder + "\\" + group + "\\";
}

const char* const InstallStops = "the install would stop with \"I/O error 206\"";

}  // namespace

std::optional<std::string> installFolderLengthProblem(const std::string& folderLine)
{
    return tooLong(InDefaultDirectory, "the install folder's path", DefaultInstallDirectory + folderLine,
                   MaxDirectoryPathLength, InstallStops);
}

std::optional<std::string> fileLengthProblem(const std::string& folderLine, const std::string& name)
{
    return tooLong(InDefaultDirectory, "the file's path", DefaultInstallDirectory + folderLine + name, MaxPathLength,
                   InstallStops);
}

std::optional<std::string> groupLengthProblem(const std::string& group)
{
    return tooLong(InTypicalProgramsFolder, "the group folder's path", groupFolder(group), MaxDirectoryPathLength,
                   std::string(InstallStops) + " after copying every file");
}

std::optional<std::string> shortcutLengthProblem(const std::string& group, const std::string& target)
{
    return tooLong(InTypicalProgramsFolder, "the shortcut's path", groupFolder(group) + install::linkNameFor(target),
                   MaxPathLength, "the shortcut would be missing without a word");
}

}  // namespace mkpackage

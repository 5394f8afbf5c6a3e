#include "app/Formx.h"
#include "app/Installer.h"
#include "install/SafeName.h"
#include "platform/Platform.h"

namespace setup {

namespace {

const char* const ExplorerKey = "Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer";
const char* const ShellFoldersKey = "Shell Folders";
const char* const ProgramsValue = "Programs";
constexpr std::size_t MaxFolderLength = 255;

}  // namespace

void TFormx::CreateLink(const std::string& group, const std::string& target, const std::string& arguments,
                        const std::string& workingDirectory, const std::string& linkName)
{
    platform::Platform& platform = installer_.platform();
    const auto link = platform.createShellLink();

    // Read afresh on every call; used as stored, without expanding variables.
    std::string programs = platform.readUserRegistryString(ExplorerKey, ShellFoldersKey, ProgramsValue).value_or("");
    programs.resize(std::min(programs.size(), MaxFolderLength));

    install::requireSafeName(group, install::NameUse::Group);
    const std::string groupFolder = programs + "\\" + group + "\\";
    if (!platform.directoryExists(groupFolder))
        platform.createDirectory(groupFolder);

    link->setPath(target);
    link->setArguments(arguments);
    link->setWorkingDirectory(workingDirectory);
    link->save(groupFolder + linkName);
}

}  // namespace setup

#include "install/CreateLink.h"

#include "install/LongPath.h"
#include "install/ProgramsFolderKey.h"
#include "install/SafeName.h"
#include "platform/Platform.h"

#include <algorithm>

namespace install {

namespace {

constexpr std::size_t MaxFolderLength = 255;

}  // namespace

std::string programsFolderPath(platform::Platform& platform, const InstallScope& scope)
{
    // Read afresh on every call; used as stored, without expanding variables.
    std::string programs =
        !scope.programsFolder.empty()
            ? scope.programsFolder
            : platform.readRegistryString(platform::RegistryHive::CurrentUser, shellFoldersPath(), ProgramsValue)
                  .value_or("");
    programs.resize(std::min(programs.size(), MaxFolderLength));
    return programs;
}

std::string groupFolderPath(platform::Platform& platform, const std::string& group, const InstallScope& scope)
{
    return programsFolderPath(platform, scope) + "\\" + group + "\\";
}

std::string groupFolder(platform::Platform& platform, const std::string& group, const InstallScope& scope)
{
    std::string folder = groupFolderPath(platform, group, scope);
    requireSafeName(group, NameUse::Group);
    return folder;
}

void createLink(platform::Platform& platform, const std::string& group, const std::string& target,
                const std::string& arguments, const std::string& workingDirectory, const std::string& linkName,
                const InstallScope& scope)
{
    const auto link = platform.createShellLink();
    const std::string folder = groupFolder(platform, group, scope);
    if (!platform.directoryExists(folder))
        namingLongPath(folder, [&] { platform.createDirectory(folder); });

    link->setPath(target);
    link->setArguments(arguments);
    link->setWorkingDirectory(workingDirectory);
    const std::string linkPath = folder + linkName;
    namingLongPath(linkPath, [&] { link->save(linkPath); });
}

}  // namespace install

// The removals that never follow a link, and the registry reads that create nothing: the
// services an uninstaller needs to remove only what it can prove is its own.
#include "platform/sim/SimPlatform.h"

#include "platform/AsciiCase.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/sim/HostLinks.h"
#include "platform/sim/PathLimits.h"

namespace platform::sim {

std::string SimPlatform::unlinkedEntryPath(const std::string& folder, const std::string& name)
{
    requirePlainName(name);
    const std::string path = entryPath(folder, name);
    const auto resolved = resolve(path, MaxPathLength);
    const auto entry = locator_.locate(resolved);
    const auto roots = drives_.hostFolders();
    const auto root = roots.find(lowerAscii(resolved.drive));
    if (entry.kind != HostEntry::Kind::MissingFolder && root != roots.end() &&
        passesThroughLink(root->second, entry.path))
        throw IoError(IoError::AccessDenied);
    return path;
}

void SimPlatform::removeFileIn(const std::string& folder, const std::string& name)
{
    removeFile(unlinkedEntryPath(folder, name));
}

void SimPlatform::removeFolderIn(const std::string& folder, const std::string& name)
{
    removeDirectory(unlinkedEntryPath(folder, name));
}

std::optional<std::string> SimPlatform::readExistingUserRegistryString(const std::string& key,
                                                                       const std::string& valueName)
{
    return readRegistryString(RegistryHive::CurrentUser, key, valueName);
}

std::vector<std::string> SimPlatform::userRegistrySubkeys(const std::string& key)
{
    return registrySubkeys(RegistryHive::CurrentUser, key);
}

}  // namespace platform::sim

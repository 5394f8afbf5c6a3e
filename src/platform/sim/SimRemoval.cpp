// The removals that never follow a link, and the registry reads that create nothing: the
// services an uninstaller needs to remove only what it can prove is its own.
#include "platform/sim/SimPlatform.h"

#include "platform/AsciiCase.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/sim/HostLinks.h"
#include "platform/sim/PathLimits.h"

namespace platform::sim {

HostEntry::Kind SimPlatform::unlinkedKindOf(const std::string& path)
{
    const auto resolved = resolve(path, MaxPathLength);
    const auto entry = locator_.locate(resolved);
    const auto roots = drives_.hostFolders();
    const auto drive = roots.find(lowerAscii(resolved.drive));
    if (entry.kind != HostEntry::Kind::MissingFolder && drive != roots.end() &&
        passesThroughLink(drive->second, entry.path))
        throw IoError(WindowsError::AccessDenied);
    return entry.kind;
}

std::string SimPlatform::unlinkedEntryPath(const std::string& root, const std::string& below)
{
    plainNamesOf(below);
    const std::string path = entryPath(root, below);
    unlinkedKindOf(path);
    return path;
}

void SimPlatform::requireNoLinkBelow(const std::string& root, const std::string& path)
{
    std::string walked = root;
    // One name at a time: a link above a missing folder would lead out too.
    for (const std::string& name : plainNamesOf(path)) {
        walked = entryPath(walked, name);
        const HostEntry::Kind kind = unlinkedKindOf(walked);
        if (kind == HostEntry::Kind::MissingFolder || kind == HostEntry::Kind::Missing)
            return;
    }
}

void SimPlatform::removeFileIn(const std::string& root, const std::string& path)
{
    removeFile(unlinkedEntryPath(root, path));
}

void SimPlatform::removeFolderIn(const std::string& root, const std::string& path)
{
    removeDirectory(unlinkedEntryPath(root, path));
}

}  // namespace platform::sim

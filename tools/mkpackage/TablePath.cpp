/*
 * Puts names for the file table into the package's form, "\" between the parts and a closing "\"
 * marking each enclosing folder.
 */
#include "TablePath.h"

#include "platform/EntryPath.h"

#include <algorithm>

namespace mkpackage {

std::vector<std::string> foldersOf(const std::string& name)
{
    std::vector<std::string> folders = platform::enclosingFolders(name);
    for (std::string& folder : folders)
        folder += '\\';
    return folders;
}

std::string storedPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace mkpackage

#include "TablePath.h"

#include <algorithm>

namespace mkpackage {

std::string lastPart(const std::string& path)
{
    return path.substr(path.rfind('\\') + 1);
}

std::vector<std::string> foldersOf(const std::string& name)
{
    std::vector<std::string> folders;
    for (auto end = name.find('\\'); end != std::string::npos; end = name.find('\\', end + 1))
        folders.push_back(name.substr(0, end + 1));
    return folders;
}

std::string storedPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace mkpackage

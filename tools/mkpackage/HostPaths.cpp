#include "HostPaths.h"

#include <algorithm>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

// The absolute form of a folder's path, without a trailing separator, which would count as an
// empty last name.
fs::path folderPath(const fs::path& folder)
{
    const fs::path path = fs::weakly_canonical(folder);
    return path.has_filename() ? path : path.parent_path();
}

}  // namespace

bool isWithin(const fs::path& inner, const fs::path& outer)
{
    const fs::path innerPath = folderPath(inner);
    const fs::path outerPath = folderPath(outer);
    return std::mismatch(outerPath.begin(), outerPath.end(), innerPath.begin(), innerPath.end()).first ==
           outerPath.end();
}

}  // namespace mkpackage

/*
 * Checks a host path for symbolic links, one name at a time below the root.
 */
#include "platform/sim/HostLinks.h"

#include <sys/stat.h>

namespace platform::sim {

bool passesThroughLink(const std::string& root, const std::string& hostPath)
{
    if (hostPath.compare(0, root.size(), root) != 0 || (hostPath.size() > root.size() && hostPath[root.size()] != '/'))
        return true;
    // For root "/r" and path "/r/a/b" this tests "/r/a", then "/r/a/b"; the root itself is not
    // tested.
    for (std::size_t end = root.size(); end < hostPath.size();) {
        end = hostPath.find('/', end + 1);
        struct stat status {};
        if (lstat(hostPath.substr(0, end).c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            return true;
    }
    return false;
}

}  // namespace platform::sim

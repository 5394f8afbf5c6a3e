#pragma once

#include <string>

namespace platform {
class Platform;
}

namespace install {

// The group folder `group` of the user's Programs folder as the registry names it now, ending in
// "\". Throws "Invalid filename" for a group name that could leave the Programs folder.
std::string groupFolder(platform::Platform& platform, const std::string& group);

// The same path without looking at the group's name, for measuring it before the run gets there.
std::string groupFolderPath(platform::Platform& platform, const std::string& group);

// Saves a Start-menu shortcut named `linkName` in the group folder `group` of the user's
// Programs folder, which the registry names afresh on every call; the group folder is created,
// one level, if it is missing.
void createLink(platform::Platform& platform, const std::string& group, const std::string& target,
                const std::string& arguments, const std::string& workingDirectory, const std::string& linkName);

}  // namespace install

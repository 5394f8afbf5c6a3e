#pragma once

#include "install/InstallScope.h"

#include <string>

namespace platform {
class Platform;
}

namespace install {

// The scope's Programs folder, in which the group folder is made, without a closing "\": the one
// the scope names, or else the user's as the registry names it now, cut to 255 characters.
std::string programsFolderPath(platform::Platform& platform, const InstallScope& scope = {});

// The group folder `group` of the scope's Programs folder, ending in "\": the user's as the
// registry names it now, unless the scope names another. Throws "Invalid filename" for a group
// name that could leave the Programs folder.
std::string groupFolder(platform::Platform& platform, const std::string& group, const InstallScope& scope = {});

// The same path without looking at the group's name, for measuring it before the run gets there.
std::string groupFolderPath(platform::Platform& platform, const std::string& group, const InstallScope& scope = {});

// Saves a Start-menu shortcut named `linkName` in the group folder `group` of the scope's
// Programs folder, found afresh on every call; the group folder is created, one level, if it is
// missing.
void createLink(platform::Platform& platform, const std::string& group, const std::string& target,
                const std::string& arguments, const std::string& workingDirectory, const std::string& linkName,
                const InstallScope& scope = {});

}  // namespace install

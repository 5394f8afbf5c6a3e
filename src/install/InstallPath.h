#pragma once

#include <string>

namespace platform {
class Platform;
}

namespace install {

class RunHost;

// Works out the folder to install into from the drive selector's letter `drive` (lower case),
// the directory list's directory `directory` and the install folder's name `folder`, without
// making it. A root spelled with the selector's own lower-case letter is announced to the host
// with the message "kkk". Joins are plain: the folder's name is appended as it stands, so a name
// ending in "\" makes a path ending in "\".
std::string resolveInstallPath(platform::Platform& platform, RunHost& host, char drive, const std::string& directory,
                               const std::string& folder);

// Creates the install folder `path`, one level, if it is missing.
void createInstallFolder(platform::Platform& platform, const std::string& path);

}  // namespace install

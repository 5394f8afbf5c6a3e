#pragma once

#include "install/InstallFolderNames.h"

#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace install {

// The file beside the saved configuration (FolderRecordName) that names the folders the install
// made inside the install folder (over an earlier version: those the earlier installs made that it
// still has, and its own), one a line, each after the folder it lies in. It is written only when
// there are any, so an install without folders leaves what it always left.

// Saves `folders` (paths inside the install folder) as the folder record of `installPath`
// (ending in "\"); with none, a record there from an earlier version is removed. Throws
// platform::Error.
void saveFolderRecord(platform::Platform& platform, const std::string& installPath,
                      const std::vector<std::string>& folders);

// The folders that the record of `installPath` names, in its order; none when there is no
// record, as for an install that made no folder. Throws platform::Error when it cannot be read.
std::vector<std::string> readFolderRecord(platform::Platform& platform, const std::string& installPath);

}  // namespace install

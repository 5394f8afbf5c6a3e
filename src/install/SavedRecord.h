#pragma once

#include "install/InstallFolderNames.h"
#include "platform/Error.h"
#include "platform/PathSet.h"

#include <string>
#include <vector>

namespace package {
class PackageDescription;
}
namespace platform {
class Platform;
}

namespace install {

// No installation can be found, or what was found cannot be trusted. The message is the one
// the user sees.
class NoRecord : public platform::Error {
public:
    using platform::Error::Error;
};

// What an install left, as its saved configuration list tells it. Every name has passed the
// same checks as at install time, so none leads outside its folder.
struct UninstallRecord {
    std::string programName;
    // The install folder, ending in "\".
    std::string installPath;
    // Paths of the packed files inside the install folder, in table order (folder entries left out).
    std::vector<std::string> files;
    // Every folder inside the install folder that the table names or needs, each once, in the
    // order the table first names or needs it.
    platform::PathSet folders;
    // The Start-menu group's name (may be empty) and the shortcuts' file names in it.
    std::string group;
    std::vector<std::string> shortcuts;
};

// Reads the list saved in `folder` (ending in "\"), with its checksum list if it has one, in its
// package's form as an install reads a package. Throws NoRecord "No installation was found in
// FOLDER: ..." when there is none or it cannot be read, and "The record ... is damaged: ..." when
// its bytes are no text in that form.
package::PackageDescription loadRecord(platform::Platform& platform, const std::string& folder);

// Checks `list` as the record of the install in `installPath` (ending in "\"). Throws NoRecord
// "The record of the installation ... is damaged: WHY. Nothing was removed." for a table that
// does not parse or that the installer would refuse (see install::checkFileTable, which refuses
// the install folder's own names too), a shortcut target that could leave its folder, or an
// install-folder line that does not name `installPath` itself.
UninstallRecord checkRecord(const package::PackageDescription& package, const std::string& installPath);

// The folders that the install of `record` made, as its folder record names them, each before
// the folder it lies in (deepest first along every branch).
// Throws NoRecord, the record damaged, when it cannot be read or names a folder that the table
// neither names nor needs.
std::vector<std::string> madeFolders(platform::Platform& platform, const UninstallRecord& record);

}  // namespace install

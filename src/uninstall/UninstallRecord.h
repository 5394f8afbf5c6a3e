#pragma once

#include "platform/Error.h"

#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace uninstall {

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
    // Names of the packed files in the install folder, in table order.
    std::vector<std::string> files;
    // The Start-menu group's name (may be empty) and the shortcuts' file names in it.
    std::string group;
    std::vector<std::string> shortcuts;
};

// Reads the list saved in the folder `installPath` (ending in "\"), with its checksum list if
// it has one. Throws NoRecord when there is none or it is damaged: not readable, a table that
// does not parse, a name that could leave its folder, or an install-folder line that does not
// name `installPath` itself.
UninstallRecord readRecord(platform::Platform& platform, const std::string& installPath);

}  // namespace uninstall

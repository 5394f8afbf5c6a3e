#pragma once

#include "install/SpaceCheck.h"

#include <optional>
#include <string>

namespace package {
class PackageDescription;
}

namespace setup {

// Lines of the run's log that both hosts write.

// "Package: NAME VERSION from PUBLISHER, N files, B bytes", the version and publisher when the
// package has them. Reads every size of the file table, so a damaged table
// throws here.
std::string packageLine(const package::PackageDescription& package);

// "Checksum list not recognised: ..." when a line after the file table was meant to be the
// checksum list's marker but is not one, so that the files are installed unchecked; nothing
// otherwise.
std::optional<std::string> unrecognisedChecksumListLine(const package::PackageDescription& package);

// The chosen directory and the room on its drive: two lines.
std::string directoryLine(const std::string& directory);
std::string spaceLine(const install::SpaceCheck& space);

}  // namespace setup

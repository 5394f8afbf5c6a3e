#pragma once

#include "install/InstallFolderNames.h"
#include "install/InstallScope.h"

#include <string>

namespace package {
class PackageDescription;
class PackageSource;
class PackedFiles;
}
namespace platform {
class Platform;
}

namespace install {

// True when the program file `program` is the uninstaller of the folder it lies in, whatever
// name it was started by (another letter case, its 8.3 short name): the same file by identity.
bool isFoldersUninstaller(platform::Platform& platform, const std::string& program);

// The key of the program `programName` installed at `installPath`, under the one where Windows
// lists the programs installed for the current user
// (Software\Microsoft\Windows\CurrentVersion\Uninstall of HKEY_CURRENT_USER): "TaviroSetup-" and
// the first 16 hexadecimal digits of the SHA-256 of both names in lower case, so that a reinstall
// into the same folder finds its own entry again and another program, or the same one elsewhere,
// gets one of its own. An install that finds an entry of its own for the folder already (see
// InstalledEntries.h) updates that one instead.
std::string uninstallKey(platform::Platform& platform, const std::string& programName, const std::string& installPath);

// True when the install run made `installPath` as a folder of the program's own, the only kind
// that an uninstaller may be put into and remove: the install-folder line ends in "\" and
// names a folder.
bool hasOwnFolder(const package::PackageDescription& package);

// Copies the running program into `installPath` as the uninstaller and lists it with the
// system, after a successful install. A program with no file of its own (the simulated
// machine's, unless it is given one) or an install without a folder of its own registers
// nothing. `source` is the package that the install came from: when the program carries it, the
// uninstaller is the program without it. Failures throw the platform's errors.
// The entry goes into the hive of `scope`.
void registerUninstaller(platform::Platform& platform, const package::PackageDescription& package,
                         const package::PackedFiles& files, const std::string& installPath,
                         const package::PackageSource& source, const InstallScope& scope);

}  // namespace install

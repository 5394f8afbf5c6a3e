#include "install/InstallPath.h"

#include "install/LongPath.h"
#include "install/RunHost.h"
#include "install/SafeName.h"
#include "platform/AsciiCase.h"
#include "platform/Platform.h"

namespace install {

namespace {

std::string driveRoot(char letter)
{
    return std::string(1, letter) + ":\\";
}

}  // namespace

void createInstallFolder(platform::Platform& platform, const std::string& path)
{
    if (!platform.directoryExists(path))
        namingLongPath(path, [&] { platform.createDirectory(path); });
}

std::string resolveInstallPath(platform::Platform& platform, RunHost& host, char drive, const std::string& directory,
                               const std::string& folder)
{
    requireSafeName(folder, NameUse::InstallFolder);

    // A drive root spelled with the selector's own lower-case letter.
    if (directory == driveRoot(drive)) {
        host.inform("kkk");
        return driveRoot(drive) + folder;
    }

    const std::string beneath = directory + "\\" + folder;
    if (platform.directoryExists(beneath))
        return beneath;

    // A drive root in upper case would otherwise give "C:\\folder".
    const char upperDrive = platform::upperAscii(drive);
    return directory == driveRoot(upperDrive) ? driveRoot(drive) + folder : beneath;
}

}  // namespace install

#include "install/InstallPath.h"

#include "install/SafeName.h"
#include "platform/Platform.h"
#include "ui/Application.h"

#include <cctype>

namespace install {

namespace {

std::string driveRoot(char letter)
{
    return std::string(1, letter) + ":\\";
}

void createIfMissing(platform::Platform& platform, const std::string& path)
{
    if (!platform.directoryExists(path))
        platform.createDirectory(path);
}

}  // namespace

std::string resolveInstallPath(ui::Application& application, char drive, const std::string& directory,
                               const std::string& folder)
{
    requireSafeName(folder, NameUse::InstallFolder);
    platform::Platform& platform = application.platform();

    // A drive root spelled with the selector's own lower-case letter.
    if (directory == driveRoot(drive)) {
        application.showInformation("kkk");
        const std::string path = driveRoot(drive) + folder;
        createIfMissing(platform, path);
        return path;
    }

    const std::string beneath = directory + "\\" + folder;
    if (platform.directoryExists(beneath))
        return beneath;

    // A drive root in upper case would otherwise give "C:\\folder".
    const char upperDrive = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    const std::string path = directory == driveRoot(upperDrive) ? driveRoot(drive) + folder : beneath;
    createIfMissing(platform, path);
    return path;
}

}  // namespace install

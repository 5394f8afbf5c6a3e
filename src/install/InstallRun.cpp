#include "app/Formx.h"
#include "app/Installer.h"
#include "config/FileTable.h"
#include "install/Extraction.h"
#include "install/InstallPath.h"
#include "install/PackageCheck.h"
#include "install/Shortcuts.h"
#include "platform/Platform.h"
#include "windows/Progressor.h"
#include "windows/Ula.h"
#include "windows/installto.h"

namespace setup {

// The whole installation, in one click handler. Any error stops it where it arises and is
// shown by the error box; the files open at that moment are closed, nothing else is undone,
// and Start can be pressed again to begin afresh.
void TFormx::GoClick()
{
    platform::Platform& platform = installer_.platform();
    platform.setCurrentDirectory(StartDir);
    // Read only: packages on read-only media or with read-only files must still install.
    const auto data = platform.openForReading("installdat.dat");
    install::checkPackageBeforeCopying(Filelist, *data);

    installer_.ULAform().showModal();
    TInstallDirectory& chooser = installer_.InstallDirectory();
    chooser.showModal();

    const std::string installPath = install::resolveInstallPath(
        application(), chooser.Drivecombo.drive(), chooser.dircombo.directory(),
        Filelist.line(config::lines::InstallFolder));

    TGaugeform& progress = installer_.Gaugeform();
    progress.showNow();
    if (Filelist.integer(config::lines::FileCount) > 0)
        install::extractFiles(*data, installPath, Filelist, platform, progress);
    data->close();

    install::createShortcuts(*this, installPath);
    Filelist.save(platform, installPath + "config.txt");

    const std::string programName = Filelist.line(config::lines::ProgramName);
    application().showInformation(programName + " can be found on your startbar under " +
                                  Filelist.line(config::lines::Group) + " . ");
    application().showInformation(programName + " has been successfully created ! ");
    application().terminate();
}

}  // namespace setup

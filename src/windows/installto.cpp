#include "windows/installto.h"

#include "windows/ConfirmExit.h"
#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "platform/Platform.h"
#include "ui/Application.h"

#include <string>

namespace setup {

namespace {

const std::vector<ui::Binding<TInstallDirectory>> bindings{
    {"", ui::Event::Create, &TInstallDirectory::FormCreate},
    {"Drivecombo", ui::Event::Change, &TInstallDirectory::DrivecomboChange},
    {"dircombo", ui::Event::Change, &TInstallDirectory::dircomboChange},
    {"dircombo", ui::Event::Enter, &TInstallDirectory::dircomboChange},
    {"Continue", ui::Event::Click, &TInstallDirectory::ContinueClick},
    {"Cancel", ui::Event::Click, &TInstallDirectory::CancelClick},
};

const char* const DefaultDirectory = "C:\\Program files\\";
const char* const FallbackDirectory = "C:\\";
const char* const NotEnoughSpaceMessage = "Sorry , there is not enough space on this drive ";

}  // namespace

TInstallDirectory::TInstallDirectory(ui::Application& application, const config::ConfigList& list)
    : Form(application, installDirectoryLayout()), list_(list)
{
    bind(bindings);
}

void TInstallDirectory::FormCreate()
{
    try {
        dircombo.setDirectory(DefaultDirectory);
    } catch (const std::exception&) {
        dircombo.setDirectory(FallbackDirectory);
    }
}

void TInstallDirectory::DrivecomboChange()
{
    dircombo.setDrive(Drivecombo.drive());
}

void TInstallDirectory::dircomboChange()
{
    const std::int64_t free = freeKilobytes();
    spacethere.setText(std::to_string(free) + " Kilobytes ");
    available.setText(std::to_string(free - neededKilobytes()) + " Kilobytes");
}

void TInstallDirectory::ContinueClick()
{
    if (freeKilobytes() - neededKilobytes() > 0)
        close();
    else
        application().showInformation(NotEnoughSpaceMessage);
}

void TInstallDirectory::CancelClick()
{
    ConfirmExit(application());
}

std::int64_t TInstallDirectory::freeKilobytes()
{
    // The drive of the listed directory counts, not that of the process's current directory:
    // the install run moves the latter back to the package's folder before this window shows.
    const auto bytes = application().platform().freeSpace(dircombo.directory());
    return bytes ? static_cast<std::int64_t>(*bytes / 1000) : 0;
}

std::int64_t TInstallDirectory::neededKilobytes()
{
    return config::installedKilobytes(list_);
}

}  // namespace setup

/*
 * Runs the window in which the user picks the install directory. A new drive is passed on to the
 * directory list, a new directory has the two space figures worked out again, and Continue closes
 * the window only when the space check passes. Cancel asks before it leaves.
 */
#include "windows/installto.h"

#include "windows/ConfirmExit.h"
#include "install/SpaceCheck.h"
#include "package/PackageDescription.h"
#include "platform/Platform.h"
#include "ui/Application.h"

#include <string>

namespace setup {

namespace {

// The list's Change and Enter events share one handler, so the figures are refreshed on either.
constexpr ui::Binding<TInstallDirectory> bindings[]{
    {"", ui::Event::Create, &TInstallDirectory::FormCreate},
    {"Drivecombo", ui::Event::Change, &TInstallDirectory::DrivecomboChange},
    {"dircombo", ui::Event::Change, &TInstallDirectory::dircomboChange},
    {"dircombo", ui::Event::Enter, &TInstallDirectory::dircomboChange},
    {"Continue", ui::Event::Click, &TInstallDirectory::ContinueClick},
    {"Cancel", ui::Event::Click, &TInstallDirectory::CancelClick},
};

}  // namespace

TInstallDirectory::TInstallDirectory(ui::Application& application, const package::PackageDescription& package)
    : Form(application, installDirectoryLayout()), package_(package)
{
    bind(bindings);
}

void TInstallDirectory::FormCreate()
{
    try {
        dircombo.setDirectory(DefaultDirectory);
    } catch (const std::exception&) {
        // This second call stands outside the try block: if the fallback fails too, the exception
        // goes on to the caller.
        dircombo.setDirectory(FallbackDirectory);
    }
}

void TInstallDirectory::DrivecomboChange()
{
    dircombo.setDrive(Drivecombo.drive());
}

void TInstallDirectory::dircomboChange()
{
    // The free space shows even when the package's sizes cannot be read.
    const std::int64_t free = install::freeKilobytes(application().platform(), dircombo.directory());
    spacethere.setText(std::to_string(free) + " Kilobytes ");
    const install::SpaceCheck space{free, install::installedKilobytes(package_)};
    available.setText(std::to_string(space.leftKilobytes()) + " Kilobytes");
}

void TInstallDirectory::ContinueClick()
{
    try {
        // The space is measured again for the directory chosen now, not taken from the labels.
        // Errors other than NotEnoughSpace pass through.
        install::checkSpace(application().platform(), package_, dircombo.directory()).require();
    } catch (const install::NotEnoughSpace& refusal) {
        // Told, not shown as an error: the user may choose another drive.
        application().showInformation(refusal.what());
        return;
    }
    close();
}

void TInstallDirectory::CancelClick()
{
    if (ConfirmExit(application()))
        leaveModal();
}

}  // namespace setup

#pragma once

#include "ui/DirectoryList.h"
#include "ui/DriveCombo.h"
#include "ui/Form.h"

namespace package {
class PackageDescription;
}

namespace setup {

// Where the window starts: the first of these that exists.
inline const char* const DefaultDirectory = "C:\\Program files\\";
inline const char* const FallbackDirectory = "C:\\";

// The install-directory window: the directory under which the install folder is made, and the
// free space of its drive.
class TInstallDirectory : public ui::Form {
public:
    TInstallDirectory(ui::Application& application, const package::PackageDescription& package);

    ui::Label& Hintlabel = control<ui::Label>("Hintlabel");
    ui::Shape& Bevel = control<ui::Shape>("Bevel");
    ui::DriveCombo& Drivecombo = control<ui::DriveCombo>("Drivecombo");
    ui::DirectoryList& dircombo = control<ui::DirectoryList>("dircombo");
    ui::Shape& InfoBevel = control<ui::Shape>("InfoBevel");
    ui::Label& InstallDir = control<ui::Label>("InstallDir");
    ui::Label& putwhere = control<ui::Label>("putwhere");
    ui::Label& Freespace = control<ui::Label>("Freespace");
    ui::Label& spacethere = control<ui::Label>("spacethere");
    ui::Label& SpaceLeft = control<ui::Label>("SpaceLeft");
    ui::Label& available = control<ui::Label>("available");
    ui::Shape& Drivebreak = control<ui::Shape>("Drivebreak");
    ui::Button& Continue = control<ui::Button>("Continue");
    ui::Button& Cancel = control<ui::Button>("Cancel");

    void FormCreate();
    void DrivecomboChange();
    void dircomboChange();
    void ContinueClick();
    void CancelClick();

private:
    const package::PackageDescription& package_;
};

const ui::FormLayout& installDirectoryLayout();

}  // namespace setup

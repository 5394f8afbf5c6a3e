/*
 * Describes the install-directory window as constant tables: a drive list over a directory list, a
 * frame with the chosen path and the space figures, and the two buttons. TInstallDirectory looks
 * its controls up by these names, and tiedTo() refers to them as well.
 */
#include "windows/installto.h"

namespace setup {

namespace {

using namespace ui;
using namespace ui::layout;

// The labels spacethere and available start without text because dircomboChange writes them. The
// putwhere label starts at 152 and is 169 wide, so it ends at 321, inside the frame that ends at
// 329.
constexpr ControlLayout Controls[] = {
    label("Hintlabel").at(72, 8).showing("Installation Directory").inFont(Font{"Times New Roman", 24, true, true}),
    bevel("Bevel").at(24, 40).sized(305, 209).styled(style::BevelFrame),
    driveCombo("Drivecombo").at(64, 48).sized(225, 19).tiedTo("dircombo"),
    directoryList("dircombo").at(64, 64).sized(225, 177).tiedTo("putwhere"),
    bevel("InfoBevel").at(24, 256).sized(305, 58).styled(style::BevelFrame),
    label("InstallDir").at(40, 264).showing("Installation Directory :"),
    // The width is what the frame leaves the label; longer paths are shortened to fit.
    label("putwhere").at(152, 264).sized(169, 0),
    label("Freespace").at(40, 280).showing("Available Space :"),
    label("spacethere").at(128, 280),
    label("SpaceLeft").at(40, 296).showing("After installation"),
    label("available").at(128, 296),
    bevel("Drivebreak").at(16, 320).sized(321, 2).styled(style::BevelLine),
    button("Continue").at(96, 328).sized(75, 25).showing("&Continue >"),
    button("Cancel").at(184, 328).sized(75, 25).showing("Cancel"),
};

// The directory list comes before the drive list, although it stands below it.
constexpr const char* FocusOrder[] = {"dircombo", "Drivecombo", "Continue", "Cancel"};

constexpr FormLayout Layout = form("InstallDirectory")
                                  .titled("Installation Directory")
                                  .clientSize(360, 361)
                                  .inFont(Font{"MS Sans Serif", 11})
                                  .holding(Controls)
                                  .focusOrder(FocusOrder)
                                  .pressedByEnter("Continue")
                                  .pressedByEscape("Cancel");

}  // namespace

const ui::FormLayout& installDirectoryLayout()
{
    return Layout;
}

}  // namespace setup

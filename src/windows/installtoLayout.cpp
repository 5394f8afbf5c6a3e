#include "windows/installto.h"

namespace setup {

const ui::FormLayout& installDirectoryLayout()
{
    using namespace ui;
    static const FormLayout layout{
        "InstallDirectory",
        "Installation Directory",
        360,
        361,
        BorderIcons::Standard,
        Color::Default,
        false,
        Font{"MS Sans Serif", 11},
        {
            {"Hintlabel", ControlKind::Label, "", {72, 8, 0, 0}, "Installation Directory",
             Font{"Times New Roman", 24, true, true}},
            {"Bevel", ControlKind::Bevel, "", {24, 40, 305, 209}, "", std::nullopt, style::BevelFrame},
            {"Drivecombo", ControlKind::DriveCombo, "", {64, 48, 225, 19}, "", std::nullopt, 0, Color::Default,
             "dircombo"},
            {"dircombo", ControlKind::DirectoryList, "", {64, 64, 225, 177}, "", std::nullopt, 0, Color::Default,
             "putwhere"},
            {"InfoBevel", ControlKind::Bevel, "", {24, 256, 305, 58}, "", std::nullopt, style::BevelFrame},
            {"InstallDir", ControlKind::Label, "", {40, 264, 0, 0}, "Installation Directory :"},
            // The width is what the frame leaves the label; longer paths are shortened to fit.
            {"putwhere", ControlKind::Label, "", {152, 264, 169, 0}, ""},
            {"Freespace", ControlKind::Label, "", {40, 280, 0, 0}, "Available Space :"},
            {"spacethere", ControlKind::Label, "", {128, 280, 0, 0}, ""},
            {"SpaceLeft", ControlKind::Label, "", {40, 296, 0, 0}, "After installation"},
            {"available", ControlKind::Label, "", {128, 296, 0, 0}, ""},
            {"Drivebreak", ControlKind::Bevel, "", {16, 320, 321, 2}, "", std::nullopt, style::BevelLine},
            {"Continue", ControlKind::Button, "", {96, 328, 75, 25}, "&Continue >"},
            {"Cancel", ControlKind::Button, "", {184, 328, 75, 25}, "Cancel"},
        },
        {"dircombo", "Drivecombo", "Continue", "Cancel"},
    };
    return layout;
}

}  // namespace setup

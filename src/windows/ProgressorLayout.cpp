#include "windows/Progressor.h"

namespace setup {

const ui::FormLayout& gaugeformLayout()
{
    using namespace ui;
    static const FormLayout layout{
        "Gaugeform",
        "Application Installation",
        632,
        453,
        BorderIcons::MinMaxOnly,
        Color::Teal,
        true,
        Font{"MS Sans Serif", 11},
        {
            // Name is drawn first and Namelabel over it, 8 pixels up and right: a shadowed title.
            {"Name", ControlKind::Label, "", {72, 48, 0, 0}, "", Font{"Times New Roman", 32, true, true, Color::WindowText}},
            {"Namelabel", ControlKind::Label, "", {80, 40, 0, 0}, "", Font{"Times New Roman", 32, true, true, Color::White},
             style::Transparent},
            {"Panel1", ControlKind::Panel, "", {80, 264, 489, 145}, "", std::nullopt,
             style::LoweredInner | style::SingleBorder},
            {"Working", ControlKind::Label, "Panel1", {24, 112, 0, 0}, "Working ... Please Wait",
             Font{"MS Sans Serif", 11, false, false, Color::Silver}},
            {"Progressmeter", ControlKind::GroupBox, "Panel1", {16, 16, 457, 41}, "Install Progress "},
            {"Progress", ControlKind::ProgressBar, "Progressmeter", {16, 16, 433, 16}},
            {"Cancel", ControlKind::Button, "Panel1", {208, 112, 75, 25}, "Cancel"},
            {"Filepro", ControlKind::GroupBox, "Panel1", {16, 64, 457, 41}, "File Progress"},
            {"ProgressBar", ControlKind::ProgressBar, "Filepro", {16, 16, 433, 16}},
        },
        {"Cancel"},
    };
    return layout;
}

}  // namespace setup

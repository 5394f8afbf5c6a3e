#include "app/Formx.h"

namespace setup {

namespace {

const ui::Font TitleFont{"Times New Roman", 24, true, true};

const char* const IntroductionText =
    "This program installs the application on your computer.\n"
    "\n"
    "Press Start to begin the installation, or Cancel to exit without installing.";

}  // namespace

const ui::FormLayout& formxLayout()
{
    using namespace ui;
    static const FormLayout layout{
        "Formx",
        "",
        296,
        263,
        BorderIcons::MinMaxOnly,
        Color::Default,
        false,
        Font{"MS Sans Serif", 11},
        {
            {"Welcome", ControlKind::Label, "", {72, 8, 0, 0}, "Welcome to the", TitleFont, style::CentredText},
            {"Programname", ControlKind::Label, "", {24, 40, 0, 0}, "", Font{"Times New Roman", 21, true, true},
             style::CentredText},
            {"Installation", ControlKind::Label, "", {48, 72, 0, 0}, "Installation Program", TitleFont,
             style::CentredText},
            {"Introductions", ControlKind::Memo, "", {48, 120, 201, 81}, IntroductionText, std::nullopt,
             style::NoBorder | style::WordWrap | style::ReadOnly, Color::Silver},
            {"IntroBevel", ControlKind::Bevel, "", {8, 208, 281, 2}, "", std::nullopt, style::BevelLine},
            {"Go", ControlKind::Button, "", {64, 224, 75, 25}, "&Start >"},
            {"Button1", ControlKind::Button, "", {160, 224, 75, 25}, "&Cancel"},
        },
        {"Go", "Button1", "Introductions"},
    };
    return layout;
}

}  // namespace setup

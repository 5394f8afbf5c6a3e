/*
 * Describes the welcome window as constant data: its controls, their places, the focus order and
 * the buttons for Enter and Escape. TFormx hands this layout to its base class and finds its
 * controls by the names used here, so a renamed control must change in both places.
 */
#include "app/Formx.h"

namespace setup {

namespace {

using namespace ui;
using namespace ui::layout;

constexpr Font TitleFont{"Times New Roman", 24, true, true};

constexpr char IntroductionText[] = "This program installs the application on your computer.\n"
                                    "\n"
                                    "Press Start to begin the installation, or Cancel to exit without installing.";

// Programname has no text here, as FormCreate sets it; the introduction stays unless the package
// brings a welcome text. The memo ends at y 201 (120 + 81), just above the bevel at 208.
constexpr ControlLayout Controls[] = {
    label("Welcome").at(72, 8).showing("Welcome to the").inFont(TitleFont).styled(style::CentredText),
    label("Programname").at(24, 40).inFont(Font{"Times New Roman", 21, true, true}).styled(style::CentredText),
    label("Installation").at(48, 72).showing("Installation Program").inFont(TitleFont).styled(style::CentredText),
    memo("Introductions")
        .at(48, 120)
        .sized(201, 81)
        .showing(IntroductionText)
        .styled(style::NoBorder | style::WordWrap | style::ReadOnly)
        .onBackground(Color::Silver),
    bevel("IntroBevel").at(8, 208).sized(281, 2).styled(style::BevelLine),
    button("Go").at(64, 224).sized(75, 25).showing("&Start >"),
    button("Button1").at(160, 224).sized(75, 25).showing("&Cancel"),
};

// Start comes first and the text last, unlike the order of the controls above.
constexpr const char* FocusOrder[] = {"Go", "Button1", "Introductions"};

constexpr FormLayout Layout = form("Formx")
                                  .clientSize(296, 263)
                                  .borderIcons(BorderIcons::MinMaxOnly)
                                  .inFont(Font{"MS Sans Serif", 11})
                                  .holding(Controls)
                                  .focusOrder(FocusOrder)
                                  .pressedByEnter("Go")
                                  .pressedByEscape("Button1");

}  // namespace

const ui::FormLayout& formxLayout()
{
    return Layout;
}

}  // namespace setup

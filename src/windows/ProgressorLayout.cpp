/*
 * Describes the progress window as constant tables: a shadowed title above a lowered panel that
 * holds the status text, the Cancel button and a group box for each of the two bars. The names are
 * the keys by which TGaugeform's control members ask for their controls, so a name changed here
 * must change there too.
 */
#include "windows/Progressor.h"

namespace setup {

namespace {

using namespace ui;
using namespace ui::layout;

constexpr Font Title{"Times New Roman", 32, true, true};

// A control placed inside() another counts its position from that parent: Progress starts at 16
// and is 433 wide, so it ends at 449, within the 457 of Progressmeter.
constexpr ControlLayout Controls[] = {
    // Name is drawn first and Namelabel over it, 8 pixels up and right: a shadowed title.
    label("Name").at(72, 48).inFont(Font{Title.face, Title.height, true, true, Color::WindowText}),
    label("Namelabel")
        .at(80, 40)
        .inFont(Font{Title.face, Title.height, true, true, Color::White})
        .styled(style::Transparent),
    panel("Panel1").at(80, 264).sized(489, 145).styled(style::LoweredInner | style::SingleBorder),
    label("Working")
        .inside("Panel1")
        .at(24, 112)
        .showing("Working ... Please Wait")
        .inFont(Font{"MS Sans Serif", 11, false, false, Color::Silver}),
    groupBox("Progressmeter").inside("Panel1").at(16, 16).sized(457, 41).showing("Install Progress "),
    progressBar("Progress").inside("Progressmeter").at(16, 16).sized(433, 16),
    button("Cancel").inside("Panel1").at(208, 112).sized(75, 25).showing("Cancel"),
    groupBox("Filepro").inside("Panel1").at(16, 64).sized(457, 41).showing("File Progress"),
    progressBar("ProgressBar").inside("Filepro").at(16, 16).sized(433, 16),
};

constexpr const char* FocusOrder[] = {"Cancel"};

// Escape presses Cancel, the one control in the focus order.
constexpr FormLayout Layout = form("Gaugeform")
                                  .titled("Application Installation")
                                  .clientSize(632, 453)
                                  .borderIcons(BorderIcons::MinMaxOnly)
                                  .onBackground(Color::Teal)
                                  .keptOnTop()
                                  .inFont(Font{"MS Sans Serif", 11})
                                  .holding(Controls)
                                  .focusOrder(FocusOrder)
                                  .pressedByEscape("Cancel");

}  // namespace

const ui::FormLayout& gaugeformLayout()
{
    return Layout;
}

}  // namespace setup

/*
 * Describes the files-in-use form as constant data: its controls, their places, the focus order
 * and the keys that press buttons. The form's constructor receives it through filesInUseLayout().
 */
#include "windows/FilesInUse.h"

namespace setup {

namespace {

using namespace ui;
using namespace ui::layout;

// The names must match those that TFilesInUse looks up and binds. The button row fills the memo's
// width with gaps of 8: 16 + 152 + 8 + 80 + 8 + 80 = 344 = 16 + 328.
constexpr ControlLayout Controls[] = {
    label("Explanation").at(16, 12).sized(328, 0),
    memo("Holders")
        .at(16, 32)
        .sized(328, 137)
        .styled(style::VerticalScrollBar | style::ReadOnly)
        .onBackground(Color::Silver),
    label("Advice").at(16, 176).sized(328, 0),
    bevel("Break").at(16, 196).sized(328, 2).styled(style::BevelLine),
    button("CloseThem").at(16, 206).sized(152, 25).showing("&Close them and continue"),
    button("Retry").at(176, 206).sized(80, 25).showing("&Retry"),
    button("Cancel").at(264, 206).sized(80, 25).showing("Cancel"),
};

// Retry comes first since it is never disabled, while ask() disables CloseThem when no application
// is named.
constexpr const char* FocusOrder[] = {"Retry", "CloseThem", "Cancel", "Holders"};

constexpr FormLayout Layout = form("FilesInUse")
                                  .titled("Files in use")
                                  .clientSize(360, 240)
                                  .inFont(Font{"MS Sans Serif", 11})
                                  .holding(Controls)
                                  .focusOrder(FocusOrder)
                                  .pressedByEnter("Retry")
                                  .pressedByEscape("Cancel");

}  // namespace

const ui::FormLayout& filesInUseLayout()
{
    return Layout;
}

}  // namespace setup

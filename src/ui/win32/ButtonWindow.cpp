#include "ui/win32/ButtonWindow.h"

namespace ui::win32 {

// BS_NOTIFY makes the button report the focus; it also reports a second click that comes
// quickly as a double click instead of a click.
ButtonWindow::ButtonWindow(const Site& site, Button& button)
    : ChildWindow(site, button, ChildStyle{L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, button.text()}), button_(button)
{
}

void ButtonWindow::notified(WORD code)
{
    switch (code) {
    case BN_SETFOCUS: takeFocus(); break;
    case BN_CLICKED:
    case BN_DOUBLECLICKED: button_.click(); break;
    default: break;
    }
}

}  // namespace ui::win32

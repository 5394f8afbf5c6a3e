#include "ui/win32/DriveComboWindow.h"

#include "ui/win32/FormWindow.h"

#include <algorithm>

namespace ui::win32 {

namespace {

constexpr int DropDownHeight = 160;
// The face of a combo box is its item height and a 3-pixel frame above and below.
constexpr int FrameHeight = 6;

}  // namespace

DriveComboWindow::DriveComboWindow(const Site& site, DriveCombo& combo)
    : ChildWindow(site, combo, ChildStyle{L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0, "", DropDownHeight}),
      combo_(combo),
      letters_(combo.drives())
{
    setItemHeight();
    for (const char letter : letters_) {
        const wchar_t item[] = {static_cast<wchar_t>(letter), L':', L'\0'};
        SendMessageW(handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    selectDrive();
}

void DriveComboWindow::densityChanged()
{
    ChildWindow::densityChanged();
    setItemHeight();
}

void DriveComboWindow::setItemHeight()
{
    SendMessageW(handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                 owner().scaled(control().layout().bounds.height - FrameHeight));
}

void DriveComboWindow::changed(Change what)
{
    if (what == Change::Drive)
        selectDrive();
    else
        ChildWindow::changed(what);
}

void DriveComboWindow::notified(WORD code)
{
    switch (code) {
    case CBN_SETFOCUS: takeFocus(); break;
    case CBN_SELCHANGE: {
        const auto index = SendMessageW(handle(), CB_GETCURSEL, 0, 0);
        if (index >= 0 && static_cast<std::size_t>(index) < letters_.size())
            combo_.choose(letters_[static_cast<std::size_t>(index)]);
        // The selector may have refused the choice; the list shows the drive it holds.
        selectDrive();
        break;
    }
    default: break;
    }
}

void DriveComboWindow::selectDrive()
{
    const auto found = std::find(letters_.begin(), letters_.end(), combo_.drive());
    const auto index = found == letters_.end() ? -1 : found - letters_.begin();
    SendMessageW(handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace ui::win32

#pragma once

#include <windows.h>

namespace ui::win32 {

class FormWindow;

// Where a control is placed: the form window it belongs to, the window it is drawn in (the
// form's or a panel's), and the offset of its coordinates there. Controls of a group box are
// the group box's siblings, offset by its position, since a group box is no container window.
struct Site {
    FormWindow& owner;
    HWND container;
    POINT origin;
};

}  // namespace ui::win32

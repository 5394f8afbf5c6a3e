#pragma once

#include "ui/Style.h"

#include <windows.h>

namespace ui::win32 {

// The density that the layout tables are given in: 96 dots per inch, the system's 100%.
constexpr int LayoutDpi = 96;

// A length of the layout tables at `dpi` dots per inch, halves rounded away from zero. At
// LayoutDpi every length stays as it is.
int scaled(int length, int dpi);

// A control's bounds, offset by `origin` (both in layout units), at `dpi`. The edges are scaled,
// not the sizes, so that controls that touch in the table still touch.
RECT scaledBounds(const Rect& bounds, POINT origin, int dpi);

// The density of the screen that the program starts on: the one new windows are measured for.
int systemDpi();

// The density that a window is drawn at now.
int windowDpi(HWND window);

// The outer rectangle of a window whose client area is `area`, with the frame's measures at
// `dpi`.
void adjustWindowRect(RECT& area, DWORD style, DWORD extendedStyle, int dpi);

}  // namespace ui::win32

/*
 * Colours are resolved to RGB values and brushes are cached by the resolved value, so Default gets
 * another brush once the system's face colour changes.
 */
#include "ui/win32/Palette.h"

namespace ui::win32 {

namespace {

COLORREF colour(Color color, int systemDefault)
{
    switch (color) {
    case Color::Default: return GetSysColor(systemDefault);
    case Color::WindowText: return GetSysColor(COLOR_WINDOWTEXT);
    case Color::White: return RGB(255, 255, 255);
    case Color::Silver: return RGB(192, 192, 192);
    case Color::Teal: return RGB(0, 128, 128);
    }
    return GetSysColor(systemDefault);
}

}  // namespace

COLORREF backgroundColour(Color color)
{
    return colour(color, COLOR_BTNFACE);
}

COLORREF textColour(Color color)
{
    return colour(color, COLOR_WINDOWTEXT);
}

HBRUSH Brushes::background(Color color)
{
    const COLORREF rgb = backgroundColour(color);
    // A new colour inserts an empty handle, filled below; the map owns the brush, so callers must
    // not delete it.
    GdiObject& brush = brushes_[rgb];
    if (!brush)
        brush.reset(CreateSolidBrush(rgb));
    return static_cast<HBRUSH>(brush.get());
}

}  // namespace ui::win32

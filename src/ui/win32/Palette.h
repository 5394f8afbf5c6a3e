#pragma once

#include "ui/Style.h"
#include "ui/win32/GdiHandles.h"

#include <map>

namespace ui::win32 {

// The colour of a surface: Default is the system's colour for windows' faces.
COLORREF backgroundColour(Color color);
// The colour of text: Default is the system's colour for window text.
COLORREF textColour(Color color);

// Solid brushes by surface colour, made once and kept for the life of the program.
class Brushes {
public:
    HBRUSH background(Color color);

private:
    std::map<COLORREF, GdiObject> brushes_;
};

}  // namespace ui::win32

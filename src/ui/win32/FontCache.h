#pragma once

#include "ui/Style.h"
#include "ui/win32/GdiHandles.h"

#include <map>
#include <string>
#include <tuple>

namespace ui::win32 {

// The system fonts for the class library's fonts, at a density in dots per inch (the fonts'
// heights are given for LayoutDpi), made once each and kept for the life of the program, since
// every window that shows one holds on to it.
class FontCache {
public:
    HFONT font(const Font& font, int dpi);

    // The size of a single line of `text` in `font`, in pixels at `dpi`.
    SIZE textExtent(const Font& font, int dpi, const std::string& text);
    // The height of a line of text in `font`, in pixels at `dpi`, whatever the text.
    int lineHeight(const Font& font, int dpi);

private:
    // The colour is drawn, not part of the system's font.
    using Key = std::tuple<std::string, int, bool, bool, int>;
    std::map<Key, GdiObject> fonts_;
};

}  // namespace ui::win32

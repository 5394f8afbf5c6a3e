#pragma once

#include "ui/Style.h"
#include "ui/win32/GdiHandles.h"

#include <map>
#include <string>
#include <tuple>

namespace ui::win32 {

// The system fonts for the class library's fonts, made once each and kept for the life of the
// program, since every window that shows one holds on to it.
class FontCache {
public:
    HFONT font(const Font& font);

    // The size of a single line of `text` in `font`, in pixels.
    SIZE textExtent(const Font& font, const std::string& text);
    // The height of a line of text in `font`, in pixels, whatever the text.
    int lineHeight(const Font& font);

private:
    // The colour is drawn, not part of the system's font.
    using Key = std::tuple<std::string, int, bool, bool>;
    std::map<Key, GdiObject> fonts_;
};

}  // namespace ui::win32

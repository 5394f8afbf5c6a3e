#include "ui/win32/FontCache.h"

#include "ui/win32/Density.h"

namespace ui::win32 {

HFONT FontCache::font(const Font& font, int dpi)
{
    GdiObject& made = fonts_[Key{font.face, font.height, font.bold, font.italic, dpi}];
    if (!made) {
        // A negative height asks for the height of the characters themselves, not of the cell.
        made.reset(CreateFontA(-scaled(font.height, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE,
                               FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, font.face.c_str()));
    }
    return static_cast<HFONT>(made.get());
}

SIZE FontCache::textExtent(const Font& font, int dpi, const std::string& text)
{
    ScreenContext screen;
    SelectedObject selected(screen.get(), this->font(font, dpi));
    SIZE size{};
    GetTextExtentPoint32A(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

int FontCache::lineHeight(const Font& font, int dpi)
{
    ScreenContext screen;
    SelectedObject selected(screen.get(), this->font(font, dpi));
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen.get(), &metrics);
    return metrics.tmHeight;
}

}  // namespace ui::win32

#include "ui/win32/FontCache.h"

#include "platform/win32/WideText.h"
#include "ui/win32/Density.h"

namespace ui::win32 {

HFONT FontCache::font(const Font& font, int dpi)
{
    GdiObject& made = fonts_[Key{font.face, font.height, font.bold, font.italic, dpi}];
    if (!made) {
        // A negative height asks for the height of the characters themselves, not of the cell.
        made.reset(CreateFontW(-scaled(font.height, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE,
                               FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, platform::win32::wide(font.face).c_str()));
    }
    return static_cast<HFONT>(made.get());
}

SIZE FontCache::textExtent(const Font& font, int dpi, const std::string& text)
{
    ScreenContext screen;
    SelectedObject selected(screen.get(), this->font(font, dpi));
    SIZE size{};
    const auto wideText = platform::win32::wide(text);
    GetTextExtentPoint32W(screen.get(), wideText.c_str(), wideText.length(), &size);
    return size;
}

int FontCache::lineHeight(const Font& font, int dpi)
{
    ScreenContext screen;
    SelectedObject selected(screen.get(), this->font(font, dpi));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    return metrics.tmHeight;
}

}  // namespace ui::win32

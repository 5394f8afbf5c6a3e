#pragma once

namespace ui {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Color { Default, WindowText, White, Silver, Teal };

struct Font {
    const char* face = "";
    int height = 0;  // pixels
    bool bold = false;
    bool italic = false;
    Color color = Color::WindowText;
};

// Title-bar icons: MinMaxOnly has no system menu and therefore no close box.
enum class BorderIcons { MinMaxOnly, Standard };

// Look and behaviour flags of a control, combined with |.
namespace style {
constexpr unsigned Hidden = 1u << 0;
constexpr unsigned WordWrap = 1u << 1;
constexpr unsigned VerticalScrollBar = 1u << 2;
constexpr unsigned NoBorder = 1u << 3;
constexpr unsigned CentredText = 1u << 4;
constexpr unsigned Transparent = 1u << 5;
constexpr unsigned BevelFrame = 1u << 6;    // a bevel drawn as a box
constexpr unsigned BevelLine = 1u << 7;     // a bevel drawn as a horizontal line
constexpr unsigned LoweredInner = 1u << 8;  // a panel's lowered inner bevel
constexpr unsigned SingleBorder = 1u << 9;
constexpr unsigned ReadOnly = 1u << 10;
}  // namespace style

}  // namespace ui

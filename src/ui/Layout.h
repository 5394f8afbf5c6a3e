#pragma once

#include "ui/Style.h"

#include <cstddef>
#include <optional>

namespace ui {

enum class ControlKind {
    Label,
    Button,
    Memo,
    Bevel,
    Panel,
    GroupBox,
    ProgressBar,
    DriveCombo,
    DirectoryList,
};

// Rows kept elsewhere, such as a window's controls in an array beside its layout.
template <class T>
struct Rows {
    const T* first = nullptr;
    std::size_t count = 0;

    constexpr Rows() = default;
    template <std::size_t N>
    constexpr Rows(const T (&rows)[N]) : first(rows), count(N)
    {
    }

    const T* begin() const { return first; }
    const T* end() const { return first + count; }
    std::size_t size() const { return count; }
};

// One control of a window, as its designer laid it out. Rows are written with the named setters,
// e.g. button("Go").at(64, 224).sized(75, 25).showing("&Start >"), so that each value says which
// field it fills. Layouts are constant data, made when the program is compiled: texts are the
// program's own literals, and "" means none.
struct ControlLayout {
    const char* name = "";
    ControlKind kind = ControlKind::Label;
    const char* parent = "";                  // none: the window itself
    Rect bounds = {};                         // a label's width and height of 0 mean "as wide and high as its text"
    const char* text = "";                    // caption; a text box's lines separated by "\n"
    std::optional<Font> font = std::nullopt;  // the window's font when empty
    unsigned style = 0;
    Color background = Color::Default;
    const char* buddy = "";  // a directory list's directory label; a drive selector's directory list

    constexpr ControlLayout at(int left, int top) const
    {
        ControlLayout row = *this;
        row.bounds.left = left;
        row.bounds.top = top;
        return row;
    }
    constexpr ControlLayout sized(int width, int height) const
    {
        ControlLayout row = *this;
        row.bounds.width = width;
        row.bounds.height = height;
        return row;
    }
    constexpr ControlLayout inside(const char* container) const
    {
        ControlLayout row = *this;
        row.parent = container;
        return row;
    }
    constexpr ControlLayout showing(const char* caption) const
    {
        ControlLayout row = *this;
        row.text = caption;
        return row;
    }
    constexpr ControlLayout inFont(Font chosen) const
    {
        ControlLayout row = *this;
        row.font = std::optional<Font>(chosen);
        return row;
    }
    constexpr ControlLayout styled(unsigned flags) const
    {
        ControlLayout row = *this;
        row.style = flags;
        return row;
    }
    constexpr ControlLayout onBackground(Color color) const
    {
        ControlLayout row = *this;
        row.background = color;
        return row;
    }
    constexpr ControlLayout tiedTo(const char* control) const
    {
        ControlLayout row = *this;
        row.buddy = control;
        return row;
    }
};

// A window as its designer laid it out, written with named setters like its controls:
// form("Formx").clientSize(296, 263).borderIcons(BorderIcons::MinMaxOnly)...
struct FormLayout {
    const char* name = "";
    const char* caption = "";
    int clientWidth = 0;
    int clientHeight = 0;
    BorderIcons icons = BorderIcons::Standard;
    Color background = Color::Default;
    bool stayOnTop = false;
    Font font;
    Rows<ControlLayout> controls;
    Rows<const char*> tabOrder;     // control names in keyboard focus order
    const char* enterButton = "";   // pressed by Enter when the focus is on no button
    const char* escapeButton = "";  // pressed by Esc: the window's way out

    constexpr FormLayout titled(const char* text) const
    {
        FormLayout made = *this;
        made.caption = text;
        return made;
    }
    constexpr FormLayout clientSize(int width, int height) const
    {
        FormLayout made = *this;
        made.clientWidth = width;
        made.clientHeight = height;
        return made;
    }
    constexpr FormLayout borderIcons(BorderIcons chosen) const
    {
        FormLayout made = *this;
        made.icons = chosen;
        return made;
    }
    constexpr FormLayout onBackground(Color color) const
    {
        FormLayout made = *this;
        made.background = color;
        return made;
    }
    constexpr FormLayout keptOnTop() const
    {
        FormLayout made = *this;
        made.stayOnTop = true;
        return made;
    }
    constexpr FormLayout inFont(Font chosen) const
    {
        FormLayout made = *this;
        made.font = chosen;
        return made;
    }
    constexpr FormLayout holding(Rows<ControlLayout> children) const
    {
        FormLayout made = *this;
        made.controls = children;
        return made;
    }
    constexpr FormLayout focusOrder(Rows<const char*> names) const
    {
        FormLayout made = *this;
        made.tabOrder = names;
        return made;
    }
    constexpr FormLayout pressedByEnter(const char* button) const
    {
        FormLayout made = *this;
        made.enterButton = button;
        return made;
    }
    constexpr FormLayout pressedByEscape(const char* button) const
    {
        FormLayout made = *this;
        made.escapeButton = button;
        return made;
    }
};

// The first words of each layout row.
namespace layout {
constexpr FormLayout form(const char* name)
{
    FormLayout made;
    made.name = name;
    return made;
}
constexpr ControlLayout control(const char* name, ControlKind kind)
{
    ControlLayout made;
    made.name = name;
    made.kind = kind;
    return made;
}
constexpr ControlLayout label(const char* name)
{
    return control(name, ControlKind::Label);
}
constexpr ControlLayout button(const char* name)
{
    return control(name, ControlKind::Button);
}
constexpr ControlLayout memo(const char* name)
{
    return control(name, ControlKind::Memo);
}
constexpr ControlLayout bevel(const char* name)
{
    return control(name, ControlKind::Bevel);
}
constexpr ControlLayout panel(const char* name)
{
    return control(name, ControlKind::Panel);
}
constexpr ControlLayout groupBox(const char* name)
{
    return control(name, ControlKind::GroupBox);
}
constexpr ControlLayout progressBar(const char* name)
{
    return control(name, ControlKind::ProgressBar);
}
constexpr ControlLayout driveCombo(const char* name)
{
    return control(name, ControlKind::DriveCombo);
}
constexpr ControlLayout directoryList(const char* name)
{
    return control(name, ControlKind::DirectoryList);
}
}  // namespace layout

enum class Event { Create, Click, Change, Enter };

// Ties a handler method of window class F to an event of one of its controls ("" for the
// window's own Create event).
template <class F>
struct Binding {
    const char* control;
    Event event;
    void (F::*handler)();
};

}  // namespace ui

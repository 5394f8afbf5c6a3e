#pragma once

#include "ui/Style.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// One control of a window, as its designer laid it out. Rows are written with the named setters,
// e.g. button("Go").at(64, 224).sized(75, 25).showing("&Start >"), so that each value says which
// field it fills.
struct ControlLayout {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string parent = {};                  // empty: the window itself
    Rect bounds = {};                         // a label's width and height of 0 mean "as wide and high as its text"
    std::string text = {};                    // caption; a text box's lines separated by "\n"
    std::optional<Font> font = std::nullopt;  // the window's font when empty
    unsigned style = 0;
    Color background = Color::Default;
    std::string buddy = {};  // a directory list's directory label; a drive selector's directory list

    ControlLayout&& at(int left, int top) &&
    {
        bounds.left = left;
        bounds.top = top;
        return std::move(*this);
    }
    ControlLayout&& sized(int width, int height) &&
    {
        bounds.width = width;
        bounds.height = height;
        return std::move(*this);
    }
    ControlLayout&& inside(std::string container) &&
    {
        parent = std::move(container);
        return std::move(*this);
    }
    ControlLayout&& showing(std::string caption) &&
    {
        text = std::move(caption);
        return std::move(*this);
    }
    ControlLayout&& inFont(Font chosen) &&
    {
        font = std::move(chosen);
        return std::move(*this);
    }
    ControlLayout&& styled(unsigned flags) &&
    {
        style = flags;
        return std::move(*this);
    }
    ControlLayout&& onBackground(Color color) &&
    {
        background = color;
        return std::move(*this);
    }
    ControlLayout&& tiedTo(std::string control) &&
    {
        buddy = std::move(control);
        return std::move(*this);
    }
};

// A window as its designer laid it out, written with named setters like its controls:
// form("Formx").clientSize(296, 263).borderIcons(BorderIcons::MinMaxOnly)...
struct FormLayout {
    std::string name;
    std::string caption;
    int clientWidth = 0;
    int clientHeight = 0;
    BorderIcons icons = BorderIcons::Standard;
    Color background = Color::Default;
    bool stayOnTop = false;
    Font font;
    std::vector<ControlLayout> controls;
    std::vector<std::string> tabOrder;  // control names in keyboard focus order
    std::string enterButton;            // pressed by Enter when the focus is on no button
    std::string escapeButton;           // pressed by Esc: the window's way out

    FormLayout&& titled(std::string text) &&
    {
        caption = std::move(text);
        return std::move(*this);
    }
    FormLayout&& clientSize(int width, int height) &&
    {
        clientWidth = width;
        clientHeight = height;
        return std::move(*this);
    }
    FormLayout&& borderIcons(BorderIcons chosen) &&
    {
        icons = chosen;
        return std::move(*this);
    }
    FormLayout&& onBackground(Color color) &&
    {
        background = color;
        return std::move(*this);
    }
    FormLayout&& keptOnTop() &&
    {
        stayOnTop = true;
        return std::move(*this);
    }
    FormLayout&& inFont(Font chosen) &&
    {
        font = std::move(chosen);
        return std::move(*this);
    }
    FormLayout&& holding(std::vector<ControlLayout> children) &&
    {
        controls = std::move(children);
        return std::move(*this);
    }
    FormLayout&& focusOrder(std::vector<std::string> names) &&
    {
        tabOrder = std::move(names);
        return std::move(*this);
    }
    FormLayout&& pressedByEnter(std::string button) &&
    {
        enterButton = std::move(button);
        return std::move(*this);
    }
    FormLayout&& pressedByEscape(std::string button) &&
    {
        escapeButton = std::move(button);
        return std::move(*this);
    }
};

// The first words of each layout row.
namespace layout {
inline FormLayout form(std::string name)
{
    FormLayout made;
    made.name = std::move(name);
    return made;
}
inline ControlLayout control(std::string name, ControlKind kind)
{
    ControlLayout made;
    made.name = std::move(name);
    made.kind = kind;
    return made;
}
inline ControlLayout label(std::string name)
{
    return control(std::move(name), ControlKind::Label);
}
inline ControlLayout button(std::string name)
{
    return control(std::move(name), ControlKind::Button);
}
inline ControlLayout memo(std::string name)
{
    return control(std::move(name), ControlKind::Memo);
}
inline ControlLayout bevel(std::string name)
{
    return control(std::move(name), ControlKind::Bevel);
}
inline ControlLayout panel(std::string name)
{
    return control(std::move(name), ControlKind::Panel);
}
inline ControlLayout groupBox(std::string name)
{
    return control(std::move(name), ControlKind::GroupBox);
}
inline ControlLayout progressBar(std::string name)
{
    return control(std::move(name), ControlKind::ProgressBar);
}
inline ControlLayout driveCombo(std::string name)
{
    return control(std::move(name), ControlKind::DriveCombo);
}
inline ControlLayout directoryList(std::string name)
{
    return control(std::move(name), ControlKind::DirectoryList);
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

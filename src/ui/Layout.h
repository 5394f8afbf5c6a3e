#pragma once

#include "ui/Style.h"

#include <optional>
#include <string>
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

// One control of a window, as its designer laid it out.
struct ControlLayout {
    std::string name;
    ControlKind kind;
    std::string parent = {};  // empty: the window itself
    Rect bounds = {};         // a label's width and height of 0 mean "as wide and high as its text"
    std::string text = {};    // caption; a text box's lines separated by "\n"
    std::optional<Font> font = std::nullopt;  // the window's font when empty
    unsigned style = 0;
    Color background = Color::Default;
    std::string buddy = {};  // a directory list's directory label; a drive selector's directory list
};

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
};

enum class Event { Create, Click, Change, Enter };

// Ties a handler method of window class F to an event of one of its controls ("" for the
// window's own Create event).
template <class F>
struct Binding {
    std::string control;
    Event event;
    void (F::*handler)();
};

}  // namespace ui

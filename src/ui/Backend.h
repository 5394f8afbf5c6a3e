#pragma once

#include "ui/Style.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {

class Application;
class Control;
class Form;

enum class BoxKind { Information, Confirmation, Error };
enum class BoxAnswer { Ok, Yes, No };

// What changed in a control, so that its peer can mirror just that.
enum class Change { Text, Position, Enabled, Lines, Directory, Drive, Selection };

// The windowing system's side of one control.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    // Mirrors a change of the control's state; drawing waits for paint() or the system.
    virtual void changed(Change what) = 0;

    // Draws the control now, synchronously. Only called when its state differs from what was
    // last painted.
    virtual void paint() = 0;

    // Moves the keyboard focus to the control.
    virtual void focus() = 0;

    // Puts the text selected in the control on the clipboard. Only text boxes hold a selection,
    // so for every other control there is nothing to copy.
    virtual void copySelection() {}
};

// The windowing system's side of one window.
class FormPeer {
public:
    virtual ~FormPeer() = default;

    virtual std::unique_ptr<ControlPeer> createControl(Control& control) = 0;

    virtual void captionChanged() = 0;
    virtual void visibilityChanged() = 0;  // shown (and brought to the front) or hidden
    virtual void enabledChanged() = 0;

    // Draws the window's own surface now.
    virtual void paint() = 0;

    // The width in pixels of `text` in `font`, for shortening texts to fit.
    virtual int textWidth(const Font& font, const std::string& text) = 0;
};

// A window system: one implementation per system, chosen at link time.
class Backend {
public:
    virtual ~Backend() = default;

    virtual std::unique_ptr<FormPeer> createForm(Form& form) = 0;

    // Waits for the user's next action and carries it out. `waitingIn` is the window whose
    // loop is waiting: the main window's, or a modal window's.
    virtual void waitForInput(Application& application, Form& waitingIn) = 0;

    // Lets the user reach window `busy` while a long job runs inside a handler: takes the
    // messages that are waiting, if it is time to. The job calls it often and cheaply;
    // `progress` counts the work done so far, for users who act on it (a script).
    virtual void keepAlive(Application& application, Form& busy, std::int64_t progress) = 0;

    // Shows a modal message box and returns the button pressed.
    virtual BoxAnswer messageBox(BoxKind kind, const std::string& caption, const std::string& text) = 0;
};

}  // namespace ui

#pragma once

#include "ui/Backend.h"
#include "ui/Layout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ui {

class Form;

// The portable state of one control. Its peer mirrors the state in a windowing system.
class Control {
public:
    Control(Form& form, const ControlLayout& layout);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string name() const { return layout_.name; }
    ControlKind kind() const { return layout_.kind; }
    const ControlLayout& layout() const { return layout_; }
    Form& form() const { return form_; }
    const Font& font() const;

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // True when a user could reach the control now: it and its window are visible and enabled.
    bool acceptsInput() const;

    // True for a control that takes Enter itself (a list opens its entry), rather than
    // letting it press the window's default button.
    virtual bool takesEnter() const { return false; }

    // The text that this control shows, for tests and transcripts; empty for shapes.
    virtual std::string displayText() const { return {}; }

    // Redraws the control now (invalidate and paint). Painting is skipped when nothing has
    // changed since the last paint: the copy asks for several paints per kilobyte.
    void repaint();
    // Paints now whatever is pending. Kept apart from repaint() because the copy asks for the
    // two at different moments; since this library only ever paints what changed, and paints it
    // whole, "what is pending" is exactly what repaint() draws.
    void update() { repaint(); }

    std::function<void()> OnEnter;

    // Called by the window when the peers are made, once the whole window is laid out.
    void attachPeer(std::unique_ptr<ControlPeer> peer);
    ControlPeer* peer() const { return peer_.get(); }

protected:
    // Records a change of state: mirrored at once, painted on the next paint request.
    void changed(Change what);

private:
    bool paintPending() const { return paintedVersion_ != version_; }

    Form& form_;
    const ControlLayout& layout_;
    const bool visible_;
    bool enabled_ = true;
    std::uint64_t version_ = 1;
    std::uint64_t paintedVersion_ = 0;
    std::unique_ptr<ControlPeer> peer_;
};

// A control with a caption: labels, buttons and group boxes.
class TextControl : public Control {
public:
    TextControl(Form& form, const ControlLayout& layout);

    const std::string& text() const { return text_; }
    // Setting the text it already has changes nothing.
    void setText(const std::string& text);
    std::string displayText() const override { return text_; }

private:
    std::string text_;
};

class Label : public TextControl {
public:
    using TextControl::TextControl;
};

class GroupBox : public TextControl {
public:
    using TextControl::TextControl;
};

// Bevels and panels: shapes and containers without behaviour of their own.
class Shape : public Control {
public:
    using Control::Control;
};

class Button : public TextControl {
public:
    using TextControl::TextControl;

    // A user's click: takes the focus and runs OnClick. Ignored unless acceptsInput().
    void click();

    std::function<void()> OnClick;
};

}  // namespace ui

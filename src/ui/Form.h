#pragma once

#include "platform/Error.h"
#include "ui/Backend.h"
#include "ui/Control.h"
#include "ui/Keys.h"
#include "ui/Layout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Application;

// How a window's modal loop ended: closed, or left by a user who is leaving the program.
enum class ModalEnd { Closed, Left };

// A window built from its layout table: its controls are made from the rows, in order, and
// handlers are bound to them by name.
class Form {
public:
    Form(Application& application, const FormLayout& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string name() const { return layout_.name; }
    const FormLayout& layout() const { return layout_; }
    Application& application() const { return application_; }
    FormPeer& peer() const { return *peer_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Makes the window visible and brings it to the front. The first time, the keyboard focus
    // goes to the first control of the focus order; later showings keep the control that last
    // had it.
    void show();
    void hide();
    // Hides the window, which also ends its modal loop.
    void close() { hide(); }
    // Shows the window and runs its own loop until it is hidden, or left; every other window is
    // disabled meanwhile. Tells which of the two ended the loop.
    ModalEnd showModal();
    // Ends the modal loop for a user who leaves the program from this window, which stays as it
    // is until the program ends.
    void leaveModal() { left_ = true; }

    bool hasCloseBox() const { return layout_.icons == BorderIcons::Standard; }
    // A user's click on the close box, or the system's request to close (Alt+F4). Runs
    // OnCloseRequest where one is set; otherwise hides a window that has a close box. Ignored
    // unless the window takes input.
    void closeBox();

    // Draws the window and every control whose state changed since it was last painted, now.
    void repaint();
    // Paints what is pending; the same as repaint() here, for the reason Control::update gives.
    void update() { repaint(); }

    // Called by a control whose state changed, so that repaint() knows to look at controls.
    void controlChanged() { controlsMayNeedPaint_ = true; }

    Control* focusedControl() const { return focused_; }
    // Moves the keyboard focus; a control that gains it runs its OnEnter handler.
    void focus(Control& control);

    // A key that the window answers itself (see Key), pressed while it has the keyboard focus.
    // False when the key is left to the focused control, as Enter in a list is, or means
    // nothing here; the window system then hands it on as it would without us.
    bool pressKey(Key key);

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* findControl(const std::string& name) const;

    template <class T>
    T& control(const std::string& name) const
    {
        T* found = dynamic_cast<T*>(findControl(name));
        if (!found)
            throw platform::ProgramFault("window " + this->name() + " has no control " + name + " of that kind");
        return *found;
    }

    std::function<void()> OnCreate;
    std::function<void()> OnCloseRequest;

protected:
    template <class F, std::size_t N>
    void bind(const Binding<F> (&bindings)[N])
    {
        for (const Binding<F>& binding : bindings) {
            F* self = static_cast<F*>(this);
            auto handler = binding.handler;
            bindEvent(binding.control, binding.event, [self, handler] { (self->*handler)(); });
        }
    }

private:
    void bindEvent(const std::string& control, Event event, std::function<void()> handler);
    std::unique_ptr<Control> makeControl(const ControlLayout& row);
    // Tab and Shift+Tab: the next or previous control of the focus order that takes input,
    // around the end.
    bool moveFocus(bool forward);
    // Presses the layout's button of that name; false when the window has none.
    bool pressButton(const std::string& name);

    Application& application_;
    const FormLayout& layout_;
    std::unique_ptr<FormPeer> peer_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::string caption_;
    bool visible_ = false;
    bool left_ = false;
    bool enabled_ = true;
    bool paintPending_ = true;
    // The copy asks for a repaint of the whole window per kilobyte; mostly nothing changed.
    bool controlsMayNeedPaint_ = true;
    Control* focused_ = nullptr;
};

}  // namespace ui

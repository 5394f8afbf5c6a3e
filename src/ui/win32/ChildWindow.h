#pragma once

#include "ui/Backend.h"
#include "ui/win32/GdiHandles.h"
#include "ui/win32/Site.h"

#include <string>

namespace ui::win32 {

// The system window class and styles of a control's window.
struct ChildStyle {
    const wchar_t* className;
    DWORD style = 0;  // besides the child, visibility, enabled and tab-stop styles
    DWORD extendedStyle = 0;
    std::string text = {};
    int dropDownHeight = 0;  // a combo box's window reaches below its face by this much
};

// A control that is a child window of its container. Used as it is for group boxes; controls
// with events of their own derive from it.
class ChildWindow : public ControlPeer {
public:
    ChildWindow(const Site& site, Control& control, const ChildStyle& style);
    ~ChildWindow() override;

    void changed(Change what) override;
    void paint() override;
    void focus() override;

    HWND handle() const { return window_.get(); }
    HWND container() const { return container_; }
    Control& control() const { return control_; }

    // A notification that the window sent its container (WM_COMMAND's code).
    virtual void notified(WORD) {}
    // Enter was pressed while the window had the keyboard focus and its control takes Enter
    // itself (Control::takesEnter); the window's own Enter is Form::pressKey's.
    virtual void enterPressed() {}
    // Draws one item of an owner-drawn window; false when the window draws its own.
    virtual bool drawItem(const DRAWITEMSTRUCT&) { return false; }
    // Draws what a container shows beneath its shapes and labels.
    virtual void paintSurface(HDC) {}
    // The form's density changed: the window is placed, sized and given its font again.
    virtual void densityChanged();

protected:
    FormWindow& owner() const { return owner_; }
    // The user moved the keyboard focus here: the window learns it as the form's focus.
    void takeFocus();

private:
    // The window's rectangle in its container at the form's density.
    RECT area() const;

    FormWindow& owner_;
    Control& control_;
    HWND container_;
    POINT origin_;
    int dropDownHeight_;
    Window window_;
};

}  // namespace ui::win32

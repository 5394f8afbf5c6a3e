#pragma once

#include "ui/Backend.h"
#include "ui/win32/GdiHandles.h"
#include "ui/win32/Site.h"

#include <map>
#include <vector>

namespace ui::win32 {

class ChildWindow;
class GraphicControl;
class Win32Backend;

// A form as a top-level window: client area of the layout's size, centred on the screen, a
// single fixed border. It is the hub of its controls' messages: notifications, colours and
// owner-drawn items come to the container of each control and are passed on to its peer.
// Its layout is drawn at the density of the screen it is on: made at the system's, and laid out
// again when the system says that the density changed (moved to another screen, or the user's
// scale changed).
class FormWindow final : public FormPeer {
public:
    FormWindow(Win32Backend& backend, Form& form);
    ~FormWindow() override;

    std::unique_ptr<ControlPeer> createControl(Control& control) override;
    void captionChanged() override;
    void visibilityChanged() override;
    void enabledChanged() override;
    void paint() override;
    int textWidth(const Font& font, const std::string& text) override;

    HWND handle() const { return window_.get(); }
    Form& form() const { return form_; }
    Win32Backend& backend() const { return backend_; }

    // The layout's lengths, rectangles and fonts at the window's density.
    int dpi() const { return dpi_; }
    int scaled(int length) const;
    RECT placed(const Rect& bounds, POINT origin) const;
    HFONT font(const Font& font) const;

    // The surface colour of a container: the form's window or a panel's.
    Color background(HWND container) const;
    bool inTabOrder(const Control& control) const;
    int nextControlId() { return nextControlId_++; }

    // Called by the peers as they are made and destroyed. A child window is stacked as it
    // arrives: the focus order on top, as the dialog keys follow it, then the other controls,
    // the later ones of the layout over the earlier (a group box under its bars).
    void adopt(ChildWindow& child);
    void forget(ChildWindow& child);
    void adopt(GraphicControl& graphic);
    void forget(GraphicControl& graphic);
    // Routes the messages of a panel's window here as well.
    void adoptContainer(HWND container);
    void forgetContainer(HWND container);

    // The window procedure of forms and panels.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Every message reaches our code through here; no exception may cross back into the
    // system's frames.
    LRESULT guardedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT controlColours(HWND window, UINT message, HDC context, HWND control);
    void paintContainer(HWND container);
    // WM_NEXTDLGCTL: to the next or previous control of the focus order, or to a given one.
    void moveFocus(WPARAM target, LPARAM byHandle);
    bool activated();
    // WM_DPICHANGED: the window takes the rectangle that the system suggests, and every control
    // is placed, sized and given its font again.
    void densityChanged(int dpi, const RECT& suggested);
    // The window's outer rectangle at its density, centred on the screen.
    RECT centredFrame() const;

    Site siteOf(const Control& control);
    ChildWindow* childOf(HWND handle) const;
    int stackingRank(const Control& control) const;

    Win32Backend& backend_;
    Form& form_;
    int dpi_;
    Window window_;
    std::map<HWND, ChildWindow*> children_;
    std::vector<GraphicControl*> graphics_;  // in the layout's order, which is their drawing order
    int nextControlId_ = 1000;               // above the dialog keys' IDOK and IDCANCEL
};

}  // namespace ui::win32

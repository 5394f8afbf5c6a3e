#include "ui/win32/FormWindow.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/ChildWindow.h"
#include "ui/win32/GraphicControl.h"
#include "ui/win32/Win32Backend.h"

// How a form window and its panels answer the system's messages.

namespace ui::win32 {

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages sent while the window is being made, before it is adopted, get the defaults.
    auto* owner = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner)
        return DefWindowProcW(window, message, wParam, lParam);
    return owner->guardedMessage(window, message, wParam, lParam);
}

LRESULT FormWindow::guardedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        try {
            return handleMessage(window, message, wParam, lParam);
        } catch (const std::exception& error) {
            // Handlers' errors are shown where they are dispatched; this catches what fails
            // outside of a handler, such as filling a list.
            form_.application().showError(error);
        }
    } catch (...) {
        // The program throws nothing but std::exception; anything else, or a failure to show
        // the error box, cannot be described to the user and must not unwind through the
        // system's frames.
    }
    return 0;
}

LRESULT FormWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (ChildWindow* child = childOf(reinterpret_cast<HWND>(lParam)))
            child->notified(HIWORD(wParam));
        else if (lParam == 0 && LOWORD(wParam) == IDOK)  // Enter, as the dialog keys report it
            if (ChildWindow* focused = childOf(GetFocus()))
                focused->enterPressed();
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return controlColours(window, message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        ChildWindow* child = childOf(item.hwndItem);
        return child && child->drawItem(item);
    }
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, backend_.brushes().background(background(window)));
        return 1;
    }
    case WM_PAINT: paintContainer(window); return 0;
    case WM_CLOSE:
        // Windows live until the program ends: the close box only hides, and only where the
        // form has one (Alt+F4 asks even where it has none). A panel is closed by nobody.
        if (window == handle())
            form_.closeBox();
        return 0;
    case WM_NEXTDLGCTL:
        // A multi-line edit box takes Tab for itself and asks its container to move on, as
        // dialogs do.
        moveFocus(wParam, lParam);
        return 0;
    case WM_DPICHANGED: densityChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && activated())
            return 0;
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A control's own colour wins; static controls and buttons otherwise take their container's,
// so that they sit on a coloured form without a grey box; edit boxes and lists otherwise keep
// the system's.
LRESULT FormWindow::controlColours(HWND window, UINT message, HDC context, HWND control)
{
    const ChildWindow* child = childOf(control);
    if (!child)
        return DefWindowProcW(window, message, reinterpret_cast<WPARAM>(context), reinterpret_cast<LPARAM>(control));
    Color surface = child->control().layout().background;
    if (surface == Color::Default) {
        if (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN)
            return DefWindowProcW(window, message, reinterpret_cast<WPARAM>(context),
                                  reinterpret_cast<LPARAM>(control));
        surface = background(child->container());
    }
    SetTextColor(context, textColour(child->control().font().color));
    SetBkColor(context, backgroundColour(surface));
    return reinterpret_cast<LRESULT>(backend_.brushes().background(surface));
}

void FormWindow::paintContainer(HWND container)
{
    PaintSession session(container);
    if (ChildWindow* panel = childOf(container))
        panel->paintSurface(session.context());
    for (GraphicControl* graphic : graphics_)
        if (graphic->container() == container)
            graphic->draw(session.context());
}

void FormWindow::moveFocus(WPARAM target, LPARAM byHandle)
{
    const HWND next =
        LOWORD(byHandle) ? reinterpret_cast<HWND>(target) : GetNextDlgTabItem(handle(), GetFocus(), target != 0);
    if (next)
        SetFocus(next);
}

// A top-level window that is activated again gives the keyboard focus to itself, not to the
// control that had it; so the form's focus is restored here. The control already holds the
// form's focus, so its entering handler does not run again.
bool FormWindow::activated()
{
    Control* focused = form_.focusedControl();
    if (!focused || !focused->peer())
        return false;
    focused->peer()->focus();
    return true;
}

}  // namespace ui::win32

#include "ui/win32/ChildWindow.h"

#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Win32Backend.h"

namespace ui::win32 {

ChildWindow::ChildWindow(const Site& site, Control& control, const ChildStyle& style)
    : owner_(site.owner),
      control_(control),
      container_(site.container),
      origin_(site.origin),
      dropDownHeight_(style.dropDownHeight)
{
    DWORD windowStyle = WS_CHILD | WS_CLIPSIBLINGS | style.style;
    if (control.visible())
        windowStyle |= WS_VISIBLE;
    if (!control.enabled())
        windowStyle |= WS_DISABLED;
    if (owner_.inTabOrder(control))
        windowStyle |= WS_TABSTOP;
    const RECT placed = area();
    const auto id = static_cast<INT_PTR>(owner_.nextControlId());
    window_.reset(CreateWindowExW(style.extendedStyle, style.className, platform::win32::wide(style.text).c_str(),
                                  windowStyle, placed.left, placed.top, placed.right - placed.left,
                                  placed.bottom - placed.top, container_, reinterpret_cast<HMENU>(id),
                                  GetModuleHandleW(nullptr), nullptr));
    if (!window_)
        platform::win32::throwLastError();
    SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(owner_.font(control.font())), FALSE);
    owner_.adopt(*this);
}

void ChildWindow::densityChanged()
{
    const RECT placed = area();
    SetWindowPos(handle(), nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(owner_.font(control_.font())), TRUE);
}

RECT ChildWindow::area() const
{
    RECT placed = owner_.placed(control_.layout().bounds, origin_);
    placed.bottom += owner_.scaled(dropDownHeight_);
    return placed;
}

ChildWindow::~ChildWindow()
{
    owner_.forget(*this);
}

void ChildWindow::changed(Change what)
{
    switch (what) {
    case Change::Enabled: EnableWindow(handle(), control_.enabled()); break;
    case Change::Text:
        if (const auto* text = dynamic_cast<const TextControl*>(&control_))
            SetWindowTextW(handle(), platform::win32::wide(text->text()).c_str());
        break;
    default: break;
    }
}

void ChildWindow::paint()
{
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ChildWindow::focus()
{
    SetFocus(handle());
}

void ChildWindow::takeFocus()
{
    control_.form().focus(control_);
}

}  // namespace ui::win32

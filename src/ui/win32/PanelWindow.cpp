/*
 * A panel's window uses the form's window procedure and registers with the form as a container, so
 * that messages from the controls inside it are routed there.
 */
#include "ui/win32/PanelWindow.h"

#include "ui/Control.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Win32Backend.h"

namespace ui::win32 {

namespace {

ChildStyle panelStyle(const Site& site, const Control& panel)
{
    // Dialog keys step into the panel's controls.
    ChildStyle style{site.owner.backend().panelClass().name(), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    if (panel.layout().style & style::SingleBorder)
        style.style |= WS_BORDER;
    return style;
}

}  // namespace

PanelWindow::PanelWindow(const Site& site, Control& panel) : ChildWindow(site, panel, panelStyle(site, panel))
{
    owner().adoptContainer(handle());
}

PanelWindow::~PanelWindow()
{
    // This runs before the base class is destroyed, while handle() can still be called.
    owner().forgetContainer(handle());
}

// The form calls this before drawing the container's labels and bevels, which therefore lie over
// the edge.
void PanelWindow::paintSurface(HDC context)
{
    if (!(control().layout().style & style::LoweredInner))
        return;
    RECT client;
    GetClientRect(handle(), &client);
    DrawEdge(context, &client, BDR_SUNKENINNER, BF_RECT);
}

}  // namespace ui::win32

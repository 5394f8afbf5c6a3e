#include "ui/win32/FormWindow.h"

#include "platform/Error.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"
#include "ui/Form.h"
#include "ui/win32/ButtonWindow.h"
#include "ui/win32/Density.h"
#include "ui/win32/DirectoryListWindow.h"
#include "ui/win32/DriveComboWindow.h"
#include "ui/win32/GraphicControl.h"
#include "ui/win32/MemoWindow.h"
#include "ui/win32/PanelWindow.h"
#include "ui/win32/ProgressBarWindow.h"
#include "ui/win32/Win32Backend.h"

#include <algorithm>

namespace ui::win32 {

namespace {

DWORD formStyle(const FormLayout& layout)
{
    // Minimize and maximize boxes show only beside a system menu, so without one the title
    // bar has no buttons at all, the close box included.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if (layout.icons == BorderIcons::Standard)
        style |= WS_SYSMENU;
    return style;
}

DWORD formExtendedStyle(const FormLayout& layout)
{
    // Dialog keys step into the controls of panels.
    DWORD style = WS_EX_CONTROLPARENT;
    if (layout.stayOnTop)
        style |= WS_EX_TOPMOST;
    return style;
}

}  // namespace

FormWindow::FormWindow(Win32Backend& backend, Form& form) : backend_(backend), form_(form), dpi_(systemDpi())
{
    const FormLayout& layout = form.layout();
    RECT frame = centredFrame();
    window_.reset(CreateWindowExW(formExtendedStyle(layout), backend.formClass().name(),
                                  platform::win32::wide(form.caption()).c_str(), formStyle(layout), frame.left,
                                  frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (!window_)
        platform::win32::throwLastError();
    // The system's density is the one of its sign-in; the screen's may have changed since.
    if (const int dpi = windowDpi(handle()); dpi != dpi_) {
        dpi_ = dpi;
        frame = centredFrame();
        SetWindowPos(handle(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    backend_.adopt(*this);
    adoptContainer(handle());
}

FormWindow::~FormWindow()
{
    backend_.forget(*this);
    // The portable window is being torn down: messages sent while the system destroys its
    // window must not reach it.
    forgetContainer(handle());
}

std::unique_ptr<ControlPeer> FormWindow::createControl(Control& control)
{
    const Site site = siteOf(control);
    // Each kind is made by the form as the class of that kind.
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::Bevel: return std::make_unique<GraphicControl>(site, control);
    case ControlKind::Button: return std::make_unique<ButtonWindow>(site, static_cast<Button&>(control));
    case ControlKind::GroupBox:
        // A group box draws only its frame and caption. Transparent, it is not cut out of its
        // container's painting, which fills the inside; else the inside would stay unpainted.
        return std::make_unique<ChildWindow>(
            site, control,
            ChildStyle{L"BUTTON", BS_GROUPBOX, WS_EX_TRANSPARENT, static_cast<GroupBox&>(control).text()});
    case ControlKind::Memo: return std::make_unique<MemoWindow>(site, static_cast<Memo&>(control));
    case ControlKind::Panel: return std::make_unique<PanelWindow>(site, control);
    case ControlKind::ProgressBar: return std::make_unique<ProgressBarWindow>(site, static_cast<ProgressBar&>(control));
    case ControlKind::DriveCombo: return std::make_unique<DriveComboWindow>(site, static_cast<DriveCombo&>(control));
    case ControlKind::DirectoryList:
        return std::make_unique<DirectoryListWindow>(site, static_cast<DirectoryList&>(control));
    }
    throw platform::ProgramFault("control " + control.name() + " is of no known kind");
}

void FormWindow::captionChanged()
{
    SetWindowTextW(handle(), platform::win32::wide(form_.caption()).c_str());
}

void FormWindow::visibilityChanged()
{
    if (!form_.visible()) {
        ShowWindow(handle(), SW_HIDE);
        return;
    }
    ShowWindow(handle(), SW_SHOW);
    SetForegroundWindow(handle());
    BringWindowToTop(handle());
}

void FormWindow::enabledChanged()
{
    EnableWindow(handle(), form_.enabled());
}

void FormWindow::paint()
{
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
}

// In the layout's units, which the caller compares with the layout's widths: rounded up, so that
// a text that is said to fit does fit.
int FormWindow::textWidth(const Font& font, const std::string& text)
{
    const int width = backend_.fonts().textExtent(font, dpi_, text).cx;
    return (width * LayoutDpi + dpi_ - 1) / dpi_;
}

RECT FormWindow::centredFrame() const
{
    const FormLayout& layout = form_.layout();
    RECT frame{0, 0, scaled(layout.clientWidth), scaled(layout.clientHeight)};
    adjustWindowRect(frame, formStyle(layout), formExtendedStyle(layout), dpi_);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return RECT{left, top, left + width, top + height};
}

int FormWindow::scaled(int length) const
{
    return win32::scaled(length, dpi_);
}

RECT FormWindow::placed(const Rect& bounds, POINT origin) const
{
    return scaledBounds(bounds, origin, dpi_);
}

HFONT FormWindow::font(const Font& font) const
{
    return backend_.fonts().font(font, dpi_);
}

void FormWindow::densityChanged(int dpi, const RECT& suggested)
{
    dpi_ = dpi;
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (const auto& child : children_)
        child.second->densityChanged();
    for (GraphicControl* graphic : graphics_)
        graphic->densityChanged();
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

Color FormWindow::background(HWND container) const
{
    if (const ChildWindow* panel = childOf(container))
        return panel->control().layout().background;
    return form_.layout().background;
}

bool FormWindow::inTabOrder(const Control& control) const
{
    const auto& order = form_.layout().tabOrder;
    return std::find(order.begin(), order.end(), control.name()) != order.end();
}

void FormWindow::adopt(ChildWindow& child)
{
    const int rank = stackingRank(child.control());
    HWND below = HWND_TOP;
    int belowRank = -1;
    for (const auto& [handle, other] : children_) {
        const int otherRank = stackingRank(other->control());
        if (other->container() == child.container() && otherRank < rank && otherRank > belowRank) {
            below = handle;
            belowRank = otherRank;
        }
    }
    children_[child.handle()] = &child;
    SetWindowPos(child.handle(), below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FormWindow::forget(ChildWindow& child)
{
    children_.erase(child.handle());
}

void FormWindow::adopt(GraphicControl& graphic)
{
    graphics_.push_back(&graphic);
}

void FormWindow::forget(GraphicControl& graphic)
{
    graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), &graphic), graphics_.end());
}

void FormWindow::adoptContainer(HWND container)
{
    SetWindowLongPtrW(container, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void FormWindow::forgetContainer(HWND container)
{
    SetWindowLongPtrW(container, GWLP_USERDATA, 0);
}

Site FormWindow::siteOf(const Control& control)
{
    const std::string& parent = control.layout().parent;
    if (parent.empty())
        return {*this, handle(), {0, 0}};
    const Control* container = form_.findControl(parent);
    if (container && container->kind() == ControlKind::GroupBox) {
        Site site = siteOf(*container);
        site.origin.x += container->layout().bounds.left;
        site.origin.y += container->layout().bounds.top;
        return site;
    }
    // Containers come before their controls in a layout, so the panel's window exists.
    const auto* panel = container ? dynamic_cast<const ChildWindow*>(container->peer()) : nullptr;
    if (!panel || container->kind() != ControlKind::Panel)
        throw platform::ProgramFault("control " + control.name() + " is placed in " + parent + ", which holds no controls");
    return {*this, panel->handle(), {0, 0}};
}

ChildWindow* FormWindow::childOf(HWND handle) const
{
    const auto found = children_.find(handle);
    return found == children_.end() ? nullptr : found->second;
}

int FormWindow::stackingRank(const Control& control) const
{
    const auto& order = form_.layout().tabOrder;
    const auto inOrder = std::find(order.begin(), order.end(), control.name());
    if (inOrder != order.end())
        return static_cast<int>(inOrder - order.begin());
    const auto& rows = form_.layout().controls;
    const auto row = &control.layout() - rows.begin();
    return static_cast<int>(order.size() + rows.size() - row);
}

}  // namespace ui::win32

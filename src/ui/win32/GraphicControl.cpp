/*
 * Labels and bevels are shapes that the form window draws while it paints their container. The
 * constructor measures the area and registers with the form; a change measures it again and
 * invalidates the container. The WM_PAINT that follows reaches draw(), which uses the area stored
 * last and measures nothing itself.
 */
#include "ui/win32/GraphicControl.h"

#include "platform/win32/WideText.h"
#include "ui/Control.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Win32Backend.h"

namespace ui::win32 {

// area() reads site_ and control_, so both must stay declared before shown_.
GraphicControl::GraphicControl(const Site& site, Control& control) : site_(site), control_(control), shown_(area())
{
    site_.owner.adopt(*this);
}

GraphicControl::~GraphicControl()
{
    site_.owner.forget(*this);
}

void GraphicControl::changed(Change)
{
    const RECT now = area();
    RECT both;
    // The old and the new area are invalidated together: when a text shrinks from 80 to 50 pixels,
    // the 30 it leaves are erased too.
    UnionRect(&both, &shown_, &now);
    shown_ = now;
    InvalidateRect(container(), &both, TRUE);
}

void GraphicControl::paint()
{
    // The area left by a longer text is already invalid and is drawn with it.
    RedrawWindow(container(), &shown_, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void GraphicControl::draw(HDC context) const
{
    if (!control_.visible())
        return;
    RECT area = shown_;
    if (control_.kind() == ControlKind::Label)
        drawLabel(context, area);
    else
        DrawEdge(context, &area, EDGE_ETCHED, (control_.layout().style & style::BevelLine) ? BF_TOP : BF_RECT);
}

void GraphicControl::densityChanged()
{
    shown_ = area();
}

RECT GraphicControl::area() const
{
    const Rect& bounds = control_.layout().bounds;
    RECT placed = site_.owner.placed(bounds, site_.origin);
    // Each zero side is measured on its own: a label of 0 by 20 takes its text's width but keeps
    // its placed height.
    if (control_.kind() == ControlKind::Label && (bounds.width == 0 || bounds.height == 0)) {
        FontCache& fonts = site_.owner.backend().fonts();
        const int dpi = site_.owner.dpi();
        if (bounds.width == 0)
            placed.right = placed.left + fonts.textExtent(control_.font(), dpi, labelText()).cx;
        if (bounds.height == 0)
            placed.bottom = placed.top + fonts.lineHeight(control_.font(), dpi);
    }
    return placed;
}

// Only labels have text; the form makes each label as a text control.
const std::string& GraphicControl::labelText() const
{
    // The cast is unchecked, so callers must have tested for ControlKind::Label first.
    return static_cast<const TextControl&>(control_).text();
}

void GraphicControl::drawLabel(HDC context, const RECT& area) const
{
    Win32Backend& backend = site_.owner.backend();
    const ControlLayout& layout = control_.layout();
    if (!(layout.style & style::Transparent)) {
        const Color surface =
            layout.background != Color::Default ? layout.background : site_.owner.background(container());
        FillRect(context, &area, backend.brushes().background(surface));
    }
    SelectedObject font(context, site_.owner.font(control_.font()));
    // Otherwise DrawTextW would fill behind the letters with the background colour and hide what a
    // transparent label lies over.
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, textColour(control_.font().color));
    const auto text = platform::win32::wide(labelText());
    RECT box = area;
    const UINT alignment = (layout.style & style::CentredText) ? DT_CENTER : DT_LEFT;
    DrawTextW(context, text.c_str(), text.length(), &box, DT_SINGLELINE | DT_NOPREFIX | alignment);
}

}  // namespace ui::win32

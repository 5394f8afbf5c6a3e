/*
 * Holds control state apart from its windowing peer, so state can change before a peer is
 * attached. Setters return early on an equal value; otherwise changed() raises the version and
 * notifies the window, then the peer.
 */
#include "ui/Control.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

Control::Control(Form& form, const ControlLayout& layout)
    : form_(form), layout_(layout), visible_((layout.style & style::Hidden) == 0)
{
}

Control::~Control() = default;

const Font& Control::font() const
{
    return layout_.font ? *layout_.font : form_.layout().font;
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    changed(Change::Enabled);
}

bool Control::acceptsInput() const
{
    return visible_ && enabled_ && form_.visible() && form_.enabled();
}

void Control::repaint()
{
    if (!paintPending())
        return;
    // The versions start at 1 and 0, so the first call always paints. Two changes take version_
    // from 1 to 3, yet need one paint.
    paintedVersion_ = version_;
    if (peer_)
        peer_->paint();
}

void Control::attachPeer(std::unique_ptr<ControlPeer> peer)
{
    peer_ = std::move(peer);
}

void Control::changed(Change what)
{
    ++version_;
    form_.controlChanged();
    if (peer_)
        peer_->changed(what);
}

TextControl::TextControl(Form& form, const ControlLayout& layout) : Control(form, layout), text_(layout.text)
{
}

void TextControl::setText(const std::string& text)
{
    if (text_ == text)
        return;
    text_ = text;
    changed(Change::Text);
}

void Button::click()
{
    if (!acceptsInput())
        return;
    form().focus(*this);
    // Calling an empty std::function throws, which dispatch would show as an error, hence the
    // test.
    form().application().dispatch([this] {
        if (OnClick)
            OnClick();
    });
}

}  // namespace ui

#include "ui/headless/HeadlessPeers.h"

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Memo.h"
#include "ui/ProgressBar.h"
#include "ui/headless/HeadlessBackend.h"

namespace ui::headless {

HeadlessFormPeer::HeadlessFormPeer(HeadlessBackend& backend, Form& form) : backend_(backend), form_(form)
{
}

std::unique_ptr<ControlPeer> HeadlessFormPeer::createControl(Control& control)
{
    return std::make_unique<HeadlessControlPeer>(backend_, control);
}

void HeadlessFormPeer::captionChanged()
{
    backend_.transcript() << "caption " << form_.name() << ' ' << form_.caption() << '\n';
}

void HeadlessFormPeer::visibilityChanged()
{
    backend_.transcript() << (form_.visible() ? "show " : "hide ") << form_.name() << '\n';
}

void HeadlessFormPeer::paint()
{
    backend_.countPaint(form_.name());
}

int HeadlessFormPeer::textWidth(const Font& font, const std::string& text)
{
    return static_cast<int>(text.size()) * ((font.height + 1) / 2);
}

HeadlessControlPeer::HeadlessControlPeer(HeadlessBackend& backend, Control& control)
    : backend_(backend), control_(control)
{
}

std::string HeadlessControlPeer::qualifiedName() const
{
    return control_.form().name() + "." + control_.name();
}

void HeadlessControlPeer::changed(Change what)
{
    if (what == Change::Text)
        backend_.transcript() << "text " << qualifiedName() << ' ' << control_.displayText() << '\n';
    else if (what == Change::Position)
        backend_.transcript() << "progress " << qualifiedName() << ' ' << control_.displayText() << '\n';
}

// Only a selection of the whole text can be made without a mouse; nothing selected, nothing
// copied.
void HeadlessControlPeer::copySelection()
{
    const auto* memo = dynamic_cast<const Memo*>(&control_);
    if (memo && memo->allSelected())
        backend_.transcript() << "clipboard " << memo->displayText() << '\n';
}

void HeadlessControlPeer::paint()
{
    backend_.countPaint(qualifiedName());
}

}  // namespace ui::headless

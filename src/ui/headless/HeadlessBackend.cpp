#include "ui/headless/HeadlessBackend.h"

#include "ui/headless/HeadlessPeers.h"

namespace ui::headless {

namespace {

const char* boxKindName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Information: return "info";
    case BoxKind::Confirmation: return "confirm";
    case BoxKind::Error: return "error";
    }
    return "?";
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::ostream& transcript, User& user) : transcript_(transcript), user_(user)
{
}

std::unique_ptr<FormPeer> HeadlessBackend::createForm(Form& form)
{
    return std::make_unique<HeadlessFormPeer>(*this, form);
}

void HeadlessBackend::waitForInput(Application& application, Form& waitingIn)
{
    user_.act(application, waitingIn);
}

// There is no queue to fall behind on; the user may act at every call.
void HeadlessBackend::keepAlive(Application& application, Form& busy, std::int64_t progress)
{
    user_.actWhileBusy(application, busy, progress);
}

BoxAnswer HeadlessBackend::messageBox(BoxKind kind, const std::string& caption, const std::string& text)
{
    transcript_ << "box " << boxKindName(kind) << " [" << caption << "] " << text << '\n';
    return user_.answer(kind);
}

int HeadlessBackend::paintCount(const std::string& name) const
{
    const auto found = paints_.find(name);
    return found == paints_.end() ? 0 : found->second;
}

}  // namespace ui::headless

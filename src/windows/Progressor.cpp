#include "windows/Progressor.h"

#include "windows/ConfirmExit.h"
#include "package/PackageDescription.h"
#include "ui/Application.h"

namespace setup {

namespace {

constexpr ui::Binding<TGaugeform> bindings[]{
    {"", ui::Event::Create, &TGaugeform::FormCreate},
    {"Cancel", ui::Event::Click, &TGaugeform::CancelClick},
};

}  // namespace

TGaugeform::TGaugeform(ui::Application& application, const package::PackageDescription& package)
    : Form(application, gaugeformLayout()), package_(package)
{
    bind(bindings);
}

void TGaugeform::FormCreate()
{
    const std::string programName = package_.programName();
    Name.setText(programName);
    Namelabel.setText(programName);
}

void TGaugeform::CancelClick()
{
    if (!copying_) {
        if (ConfirmExit(application()) && OnLeave)
            OnLeave();
        return;
    }
    // The copy waits inside keepAlive() while the question is open; ending the program here
    // would leave the file being written half-done, so the copy is told to stop instead.
    leaving_ = application().confirm(IncompleteInstallQuestion);
}

void TGaugeform::copyBegins()
{
    copying_ = std::make_unique<ui::OtherFormsDisabled>(*this);
    leaving_ = false;
    // The window has no close box, but the system's request to close (Alt+F4) reaches it; it
    // asks only what Cancel would, so a disabled Cancel turns it away too.
    OnCloseRequest = [this] {
        if (Cancel.enabled())
            CancelClick();
    };
}

void TGaugeform::copyEnds()
{
    OnCloseRequest = nullptr;
    copying_.reset();
}

install::Answer TGaugeform::keepAlive(std::int64_t copiedBytes)
{
    application().backend().keepAlive(application(), *this, copiedBytes);
    return leaving_ ? install::Answer::Leave : install::Answer::GoOn;
}

void TGaugeform::showNow()
{
    show();
    repaint();
}

}  // namespace setup

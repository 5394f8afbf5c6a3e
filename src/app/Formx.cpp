#include "app/Formx.h"

#include "windows/ConfirmExit.h"
#include "app/Installer.h"
#include "app/LogLines.h"
#include "app/WizardHost.h"
#include "install/InstallRun.h"
#include "platform/Platform.h"
#include "ui/Application.h"

namespace setup {

namespace {

constexpr ui::Binding<TFormx> bindings[]{
    {"", ui::Event::Create, &TFormx::FormCreate},
    {"Go", ui::Event::Click, &TFormx::GoClick},
    {"Button1", ui::Event::Click, &TFormx::Button1Click},
};

}  // namespace

TFormx::TFormx(Installer& installer) : Form(installer.application(), formxLayout()), installer_(installer)
{
    bind(bindings);
}

void TFormx::FormCreate()
{
    const OpenedPackage& package = installer_.package();
    switch (package.problem) {
    case OpenedPackage::Problem::None:
    case OpenedPackage::Problem::DamagedProgram: break;
    // Before any other window: a damaged package makes nothing.
    case OpenedPackage::Problem::Damaged: installer_.refusePackage(package.error); return;
    // The windows go on with empty names, and the install-directory window's count fails.
    case OpenedPackage::Problem::Unreadable: application().showInformation(CorruptedPackageMessage); break;
    }
    if (package.texts.welcome)
        Introductions.setLines(package::PublisherTexts::lines(*package.texts.welcome));
    const std::string programName = package.description.programName();
    setCaption(package.description.nameWithVersion() + "  Installation");
    Programname.setText(programName);
}

// The whole installation, in one click handler. Any error stops it where it arises and is shown
// by the error box; Start can then be pressed again to begin afresh.
void TFormx::GoClick()
{
    WizardHost host(installer_);
    const OpenedPackage& package = installer_.package();
    if (const auto unrecognised = unrecognisedChecksumListLine(package.description))
        installer_.log().write(*unrecognised);
    const install::InstallOutcome outcome =
        install::runInstall(installer_.platform(), package.description, *package.source, host, installer_.scope());
    // The error box, after which the welcome window is live again and Start may be pressed.
    if (outcome.ending == install::InstallOutcome::Ending::Failed)
        std::rethrow_exception(outcome.error);
    installer_.end(outcome);
}

void TFormx::Button1Click()
{
    if (ConfirmExit(application()))
        installer_.leave();
}

}  // namespace setup

#include "app/Formx.h"

#include "windows/ConfirmExit.h"
#include "app/Installer.h"
#include "app/LogLines.h"
#include "app/WizardHost.h"
#include "config/FileTable.h"
#include "install/InstallRun.h"
#include "package/PackageSource.h"
#include "package/PackageText.h"
#include "platform/Platform.h"
#include "ui/Application.h"

namespace setup {

namespace {

const std::vector<ui::Binding<TFormx>> bindings{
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
    platform::Platform& platform = installer_.platform();
    try {
        installer_.package().loadConfig(Filelist, platform);
    } catch (const package::DamagedText& damaged) {
        installer_.refusePackage(damaged);
        return;
    } catch (const std::exception&) {
        application().showInformation(CorruptedPackageMessage);
    }
    // Before any other window: a damaged text is a damaged package, and nothing is made.
    try {
        Texts = package::readPublisherTexts(Filelist, installer_.package(), platform);
    } catch (const platform::Error& damaged) {
        installer_.refusePackage(damaged);
        return;
    }
    if (Texts.welcome)
        Introductions.setLines(package::PublisherTexts::lines(*Texts.welcome));
    const std::string programName = Filelist.line(config::lines::ProgramName);
    setCaption(programName + "  Installation");
    Programname.setText(programName);
}

// The whole installation, in one click handler. Any error stops it where it arises and is shown
// by the error box; Start can then be pressed again to begin afresh.
void TFormx::GoClick()
{
    WizardHost host(installer_);
    if (const auto unrecognised = unrecognisedChecksumListLine(Filelist))
        installer_.log().write(*unrecognised);
    const install::InstallOutcome outcome =
        install::runInstall(installer_.platform(), Filelist, installer_.package(), host, installer_.scope());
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

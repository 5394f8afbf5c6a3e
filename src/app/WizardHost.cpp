#include "app/WizardHost.h"

#include "app/Installer.h"
#include "windows/Progressor.h"
#include "windows/Ula.h"
#include "windows/installto.h"

namespace setup {

void WizardHost::agree()
{
    installer_.ULAform().showModal();
}

install::InstallTarget WizardHost::chooseDirectory()
{
    TInstallDirectory& chooser = installer_.InstallDirectory();
    chooser.showModal();
    return {chooser.Drivecombo.drive(), chooser.dircombo.directory()};
}

install::ProgressView& WizardHost::showProgress()
{
    TGaugeform& progress = installer_.Gaugeform();
    progress.showNow();
    return progress;
}

void WizardHost::inform(const std::string& text)
{
    installer_.application().showInformation(text);
}

void WizardHost::finish()
{
    installer_.application().terminate();
}

}  // namespace setup

#include "app/WizardHost.h"

#include "app/Formx.h"
#include "app/Installer.h"
#include "app/LogLines.h"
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
    const std::string directory = chooser.dircombo.directory();
    installer_.log().write(directoryLine(directory));
    installer_.log().write(
        spaceLine(install::checkSpace(installer_.platform(), installer_.Formx().Filelist, directory)));
    return {chooser.Drivecombo.drive(), directory};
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

std::optional<platform::FileIdentity> WizardHost::logFile() const
{
    return installer_.log().identity();
}

void WizardHost::finish()
{
    installer_.application().terminate();
}

}  // namespace setup

/*
 * Answers the install run's questions with the installer's windows and boxes, and passes its notes
 * on to the installer's log. Forms, log and package are borrowed from the Installer, which must
 * outlive this host. A window that the user leaves comes back as Leave or as an empty optional.
 */
#include "app/WizardHost.h"

#include "app/CommandLine.h"
#include "app/DeniedFolder.h"
#include "app/Formx.h"
#include "app/Installer.h"
#include "app/LogLines.h"
#include "platform/MachineScopes.h"
#include "windows/Progressor.h"
#include "windows/Ula.h"
#include "windows/installto.h"

namespace setup {

// The false stands where UninstallPrompts passes the command line's closeApplications, so the
// wizard runs with that choice off.
WizardHost::WizardHost(Installer& installer)
    : installer_(installer), inUse_(installer.application(), Display::Wizard, false, installer.log())
{
}

install::Answer WizardHost::agree()
{
    return installer_.ULAform().showModal() == ui::ModalEnd::Left ? install::Answer::Leave : install::Answer::GoOn;
}

std::optional<install::InstallTarget> WizardHost::chooseDirectory()
{
    TInstallDirectory& chooser = installer_.InstallDirectory();
    if (chooser.showModal() == ui::ModalEnd::Left)
        return std::nullopt;
    // Read once after the window closes, so that the log lines and the returned target name the
    // same directory.
    const std::string directory = chooser.dircombo.directory();
    installer_.log().write(directoryLine(directory));
    // The space check here feeds the log; its result does not hold back the chosen target.
    installer_.log().write(
        spaceLine(install::checkSpace(installer_.platform(), installer_.package().description, directory)));
    return install::InstallTarget{chooser.Drivecombo.drive(), directory};
}

// A declined offer returns an empty optional before anything is started; a number is the elevated
// run's result.
std::optional<int> WizardHost::offerAllUsers(const std::string& directory)
{
    const std::string programName = installer_.package().description.programName();
    if (!installer_.application().confirm(allUsersOffer(directory, programName)))
        return std::nullopt;
    // The elevated run goes straight to the copy: the agreement and the directory are chosen.
    // A refused prompt leaves the user at the directory window again.
    return installer_.machine().runElevated(relaunchedCommandLine("/ALLUSERS /SILENT /DIR=\"" + directory + "\""));
}

install::ProgressView& WizardHost::showProgress()
{
    // Shown without waiting for an end, unlike the modal windows, so that the run can go on and
    // report through the view, which belongs to the form.
    TGaugeform& progress = installer_.Gaugeform();
    progress.showNow();
    return progress.view();
}

void WizardHost::inform(const std::string& text)
{
    installer_.application().showInformation(text);
}

std::optional<platform::FileIdentity> WizardHost::logFile() const
{
    return installer_.log().identity();
}

void WizardHost::note(const std::string& line)
{
    installer_.log().write(line);
}

bool WizardHost::allowsDowngrade() const
{
    return installer_.downgradeAllowed();
}

}  // namespace setup

#include "app/Installer.h"

#include "app/Formx.h"
#include "platform/Error.h"
#include "windows/Progressor.h"
#include "windows/Ula.h"
#include "windows/installto.h"

namespace setup {

Installer::Installer(ui::Backend& backend, platform::Platform& platform, platform::MachineScopes& machine)
    : application_(backend, platform), machine_(machine)
{
}

RunEnding Installer::run()
{
    application_.setTitle(ApplicationTitle);
    // Before any window: a single-file setup's configuration comes from its own file, and a
    // damaged one must not go on to install from whatever lies in the current folder. A package
    // in a folder is the one in the directory the program starts in.
    try {
        package_ = package::openOwnPackage(platform());
    } catch (const platform::Error& error) {
        application_.showError(error);
        return endingOf(install::InstallOutcome::failed(std::current_exception(), install::RunStage::Starting));
    }
    // The order is fixed: the welcome window loads the configuration before the install-directory
    // window moves the current directory, and the others read the configuration while they are
    // created.
    formx_ = &application_.createForm(std::make_unique<TFormx>(*this));
    if (application_.terminated())
        return endingOf(outcome_);
    const config::ConfigList& list = formx_->Filelist;
    installDirectory_ = &application_.createForm(std::make_unique<TInstallDirectory>(application_, list));
    if (presetDirectory_)
        application_.dispatch([this] { installDirectory_->dircombo.setDirectory(*presetDirectory_); });
    gaugeform_ = &application_.createForm(std::make_unique<TGaugeform>(application_, list));
    gaugeform_->OnLeave = [this] { leave(); };
    ulaform_ = &application_.createForm(std::make_unique<TULAform>(application_, list, formx_->Texts.license));
    application_.run();
    // A run that went on for all users elsewhere ends as that one did, switches or none.
    const bool keepsOutcome = usesExitCodes_ || outcome_.ending == install::InstallOutcome::Ending::HandedOver;
    return endingOf(keepsOutcome ? outcome_ : install::InstallOutcome{});
}

void Installer::end(const install::InstallOutcome& outcome)
{
    outcome_ = outcome;
    application_.terminate();
}

void Installer::refusePackage(const platform::Error& damage)
{
    application_.showError(damage);
    end(install::InstallOutcome::failed(std::make_exception_ptr(damage), install::RunStage::Starting));
}

void Installer::leave()
{
    end({install::InstallOutcome::Ending::LeftBeforeCopy, nullptr, install::RunStage::Starting});
}

}  // namespace setup

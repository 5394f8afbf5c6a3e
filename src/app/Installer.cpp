#include "app/Installer.h"

#include "app/Formx.h"
#include "platform/Error.h"
#include "windows/Progressor.h"
#include "windows/Ula.h"
#include "windows/installto.h"

namespace setup {

Installer::Installer(ui::Backend& backend, platform::Platform& platform, platform::MachineScopes& machine,
                     const OpenedPackage& package)
    : application_(backend, platform), machine_(machine), package_(package)
{
}

RunEnding Installer::run()
{
    application_.setTitle(ApplicationTitle);
    // Before any window: a single-file setup's configuration comes from its own file, and a
    // damaged one must not go on to install from whatever lies in the current folder. A package
    // in a folder is the one in the directory the program starts in.
    if (package().problem == OpenedPackage::Problem::DamagedProgram) {
        showError(package().error);
        return endingOf(install::InstallOutcome::failed(package().error, install::RunStage::Starting));
    }
    // The order is fixed, the welcome window first as the main one. The package was read before
    // any of them, so the install-directory window's move of the current directory cannot change
    // what the others read.
    formx_ = &application_.createForm(std::make_unique<TFormx>(*this));
    if (application_.terminated())
        return endingOf(outcome_);
    const package::PackageDescription& description = package().description;
    installDirectory_ = &application_.createForm(std::make_unique<TInstallDirectory>(application_, description));
    if (presetDirectory_)
        application_.dispatch([this] { installDirectory_->dircombo.setDirectory(*presetDirectory_); });
    gaugeform_ = &application_.createForm(std::make_unique<TGaugeform>(application_, description));
    gaugeform_->OnLeave = [this] { leave(); };
    if (cancelForbidden_)
        gaugeform_->Cancel.setEnabled(false);
    ulaform_ = &application_.createForm(std::make_unique<TULAform>(application_, description, package().texts.license));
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

void Installer::showError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& shown) {
        application_.showError(shown);
    }
}

void Installer::refusePackage(const std::exception_ptr& damage)
{
    showError(damage);
    end(install::InstallOutcome::failed(damage, install::RunStage::Starting));
}

void Installer::leave()
{
    end({install::InstallOutcome::Ending::LeftBeforeCopy, nullptr, install::RunStage::Starting});
}

}  // namespace setup

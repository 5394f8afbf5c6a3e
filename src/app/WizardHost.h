#pragma once

#include "app/InUseAnswers.h"
#include "install/RunHost.h"

namespace setup {

class Installer;

// The install run as the wizard shows it: the agreement and install-directory windows modally,
// the progress window, and the class library's information boxes.
class WizardHost : public install::RunHost {
public:
    explicit WizardHost(Installer& installer);

    install::Answer agree() override;
    std::optional<install::InstallTarget> chooseDirectory() override;
    std::optional<int> offerAllUsers(const std::string& directory) override;
    install::ProgressView& showProgress() override;
    void inform(const std::string& text) override;
    void note(const std::string& line) override;
    std::optional<platform::FileIdentity> logFile() const override;
    bool allowsDowngrade() const override;
    install::InUseAnswer askAboutFilesInUse(const platform::FilesInUse& inUse) override { return inUse_.answer(inUse); }

private:
    Installer& installer_;
    InUseAnswers inUse_;
};

}  // namespace setup

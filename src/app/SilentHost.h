#pragma once

#include "app/CommandLine.h"
#include "app/InUseAnswers.h"
#include "app/RunLog.h"
#include "install/RunHost.h"
#include "install/SilentProgress.h"

namespace package {
class PackageDescription;
}
namespace ui {
class Application;
}

namespace setup {

// The install run with nobody to ask: the agreement counts as accepted, the directory is the
// command line's, messages go to the log, and the progress window shows only when asked for.
class SilentHost : public install::RunHost {
public:
    // `licenseSha256`: the digest of the publisher's licence that the package carries, which
    // the log names as the text accepted; nothing for the built-in agreement. `line` says what
    // is shown, whether the progress window may cancel, and whether the applications that hold
    // files to be replaced are closed rather than stopping the run.
    SilentHost(ui::Application& application, const package::PackageDescription& package, const std::string& directory,
               const CommandLine& line, RunLog& log, std::optional<std::string> licenseSha256);

    install::Answer agree() override;
    std::optional<install::InstallTarget> chooseDirectory() override;
    std::optional<int> offerAllUsers(const std::string& directory) override;
    install::ProgressView& showProgress() override;
    void inform(const std::string& text) override;
    void note(const std::string& line) override;
    bool allowsDowngrade() const override { return allowDowngrade_; }
    std::optional<platform::FileIdentity> logFile() const override { return log_.identity(); }
    install::InUseAnswer askAboutFilesInUse(const platform::FilesInUse& inUse) override { return inUse_.answer(inUse); }

private:
    ui::Application& application_;
    const package::PackageDescription& package_;
    const std::string directory_;
    const Display display_;
    const bool noCancel_;
    const bool allowDowngrade_;
    RunLog& log_;
    const std::optional<std::string> licenseSha256_;
    install::SilentProgress noProgress_;
    InUseAnswers inUse_;
};

}  // namespace setup

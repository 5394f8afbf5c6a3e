#pragma once

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/RunLog.h"
#include "install/RunHost.h"
#include "install/SilentProgress.h"

namespace config {
class ConfigList;
}
namespace ui {
class Application;
}

namespace setup {

// The install run with nobody to ask: the agreement counts as accepted, the directory is the
// command line's, messages go to the log, and the progress window shows only when asked for.
// It keeps track of how far the run got, for the exit code of a failure.
class SilentHost : public install::RunHost {
public:
    SilentHost(ui::Application& application, const config::ConfigList& list, const std::string& directory,
               Display display, RunLog& log);

    void agree() override;
    install::InstallTarget chooseDirectory() override;
    install::ProgressView& showProgress() override;
    void inform(const std::string& text) override;
    void finish() override;
    std::optional<platform::FileIdentity> logFile() const override { return log_.identity(); }

    RunStage stage() const { return stage_; }

private:
    ui::Application& application_;
    const config::ConfigList& list_;
    const std::string directory_;
    const Display display_;
    RunLog& log_;
    install::SilentProgress noProgress_;
    RunStage stage_ = RunStage::Starting;
};

}  // namespace setup

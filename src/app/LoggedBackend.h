#pragma once

#include "app/RunLog.h"
#include "ui/Backend.h"

namespace setup {

// The window system with every message box and its answer put down in the log. With
// `suppressBoxes` no box is shown: each is answered with its default button, as a silent run
// started with /SUPPRESSMSGBOXES asks, so that nobody's answer is waited for.
class LoggedBackend : public ui::Backend {
public:
    LoggedBackend(ui::Backend& system, RunLog& log, bool suppressBoxes = false)
        : system_(system), log_(log), suppressBoxes_(suppressBoxes)
    {
    }

    std::unique_ptr<ui::FormPeer> createForm(ui::Form& form) override { return system_.createForm(form); }
    void waitForInput(ui::Application& application, ui::Form& waitingIn) override
    {
        system_.waitForInput(application, waitingIn);
    }
    void keepAlive(ui::Application& application, ui::Form& busy, std::int64_t progress) override
    {
        system_.keepAlive(application, busy, progress);
    }
    ui::BoxAnswer messageBox(ui::BoxKind kind, const std::string& caption, const std::string& text) override;

private:
    ui::Backend& system_;
    RunLog& log_;
    const bool suppressBoxes_;
};

}  // namespace setup

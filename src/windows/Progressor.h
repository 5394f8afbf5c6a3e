#pragma once

#include "install/ProgressView.h"
#include "ui/Form.h"
#include "ui/OtherFormsDisabled.h"
#include "ui/ProgressBar.h"

#include <functional>
#include <memory>

namespace package {
class PackageDescription;
}

namespace setup {

// The progress window: the program's name as a shadowed title, a bar for the whole install and
// one for the file being copied.
class TGaugeform : public ui::Form, public install::ProgressView {
public:
    TGaugeform(ui::Application& application, const package::PackageDescription& package);

    ui::Label& Name = control<ui::Label>("Name");
    ui::Label& Namelabel = control<ui::Label>("Namelabel");
    ui::Shape& Panel1 = control<ui::Shape>("Panel1");
    ui::Label& Working = control<ui::Label>("Working");
    ui::GroupBox& Progressmeter = control<ui::GroupBox>("Progressmeter");
    ui::ProgressBar& Progress = control<ui::ProgressBar>("Progress");
    ui::Button& Cancel = control<ui::Button>("Cancel");
    ui::GroupBox& Filepro = control<ui::GroupBox>("Filepro");
    ui::ProgressBar& ProgressBar = control<ui::ProgressBar>("ProgressBar");

    void FormCreate();
    void CancelClick();

    // Shows the window in front of the others and draws it at once.
    void showNow();

    void setOverallPosition(int position) override { Progress.setPosition(position); }
    void setFilePosition(int position) override { ProgressBar.setPosition(position); }
    void setStatus(const std::string& text) override { Working.setText(text); }
    void redrawFileBar() override { ProgressBar.repaint(); }
    void paintFileBar() override { ProgressBar.update(); }
    void paintOverallBar() override { Progress.update(); }
    void redrawWindow() override { repaint(); }
    void paintWindow() override { update(); }

    void copyBegins() override;
    void copyEnds() override;
    install::Answer keepAlive(std::int64_t copiedBytes) override;

    // A user who leaves from the window while no copy runs (after a run that stopped with an
    // error): whoever owns the program ends it.
    std::function<void()> OnLeave;

private:
    const package::PackageDescription& package_;
    // While the copy runs: the other windows kept out of reach, and the user's answer to the
    // exit question, acted on once the copy has control again.
    std::unique_ptr<ui::OtherFormsDisabled> copying_;
    bool leaving_ = false;
};

const ui::FormLayout& gaugeformLayout();

}  // namespace setup

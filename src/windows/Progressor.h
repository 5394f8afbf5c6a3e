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
// one for the file being copied. The install run sees it through view(): a window that were a
// ProgressView itself would be the program's one class of two bases, and bring the C++ library's
// casts between several bases into the program for it.
class TGaugeform : public ui::Form {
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

    // The window as the install run moves and asks it while it copies.
    install::ProgressView& view() { return view_; }

    void copyBegins();
    void copyEnds();
    install::Answer keepAlive(std::int64_t copiedBytes);

    // A user who leaves from the window while no copy runs (after a run that stopped with an
    // error): whoever owns the program ends it.
    std::function<void()> OnLeave;

private:
    class View final : public install::ProgressView {
    public:
        explicit View(TGaugeform& form) : form_(form) {}

        void setOverallPosition(int position) override { form_.Progress.setPosition(position); }
        void setFilePosition(int position) override { form_.ProgressBar.setPosition(position); }
        void setStatus(const std::string& text) override { form_.Working.setText(text); }
        void redrawFileBar() override { form_.ProgressBar.repaint(); }
        void paintFileBar() override { form_.ProgressBar.update(); }
        void paintOverallBar() override { form_.Progress.update(); }
        void redrawWindow() override { form_.repaint(); }
        void paintWindow() override { form_.update(); }
        void copyBegins() override { form_.copyBegins(); }
        void copyEnds() override { form_.copyEnds(); }
        install::Answer keepAlive(std::int64_t copiedBytes) override { return form_.keepAlive(copiedBytes); }

    private:
        TGaugeform& form_;
    };

    View view_{*this};
    const package::PackageDescription& package_;
    // While the copy runs: the other windows kept out of reach, and the user's answer to the
    // exit question, acted on once the copy has control again.
    std::unique_ptr<ui::OtherFormsDisabled> copying_;
    bool leaving_ = false;
};

const ui::FormLayout& gaugeformLayout();

}  // namespace setup

/*
 * Runs the files-in-use question as a modal form. ask() fills the controls and blocks in
 * showModal(); a button handler or the close request stores the choice in `answer_` and closes the
 * form, and ask() then returns it.
 */
#include "windows/FilesInUse.h"

namespace setup {

namespace {

constexpr ui::Binding<TFilesInUse> bindings[]{
    {"CloseThem", ui::Event::Click, &TFilesInUse::CloseThemClick},
    {"Retry", ui::Event::Click, &TFilesInUse::RetryClick},
    {"Cancel", ui::Event::Click, &TFilesInUse::CancelClick},
};

}  // namespace

TFilesInUse::TFilesInUse(ui::Application& application) : Form(application, filesInUseLayout())
{
    bind(bindings);
    OnCloseRequest = [this] { CancelClick(); };
}

install::InUseAnswer TFilesInUse::ask(const platform::FilesInUse& inUse)
{
    // Without the applications' names the setup cannot close them; the user can.
    const bool named = !inUse.applications.empty();
    Explanation.setText(named ? "These applications are using files that the setup must change:"
                              : "These files are in use by another program:");
    Holders.setLines(named ? inUse.applications : inUse.files);
    Advice.setText(named ? "Let the setup close them, or close them yourself and retry."
                         : "Close the program that uses them, then retry.");
    CloseThem.setEnabled(named);
    // Reset for each question, so that an earlier choice such as Close cannot be returned again if
    // the form ends without a new one.
    answer_ = install::InUseAnswer::Leave;
    showModal();
    return answer_;
}

void TFilesInUse::answer(install::InUseAnswer answer)
{
    // Stored before closing, because ask() reads it as soon as showModal() returns.
    answer_ = answer;
    close();
}

void TFilesInUse::CloseThemClick()
{
    answer(install::InUseAnswer::Close);
}

void TFilesInUse::RetryClick()
{
    answer(install::InUseAnswer::Retry);
}

void TFilesInUse::CancelClick()
{
    answer(install::InUseAnswer::Leave);
}

}  // namespace setup

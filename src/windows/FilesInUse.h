#pragma once

#include "install/FilesInUseCheck.h"
#include "ui/Form.h"
#include "ui/Memo.h"

namespace setup {

// The question before files are replaced or removed that other applications hold: the
// applications by name (or the files, when the system cannot name who holds them), with the
// choice of closing them, retrying once the user has closed them, or cancelling.
class TFilesInUse : public ui::Form {
public:
    explicit TFilesInUse(ui::Application& application);

    ui::Label& Explanation = control<ui::Label>("Explanation");
    ui::Memo& Holders = control<ui::Memo>("Holders");
    ui::Label& Advice = control<ui::Label>("Advice");
    ui::Button& CloseThem = control<ui::Button>("CloseThem");
    ui::Button& Retry = control<ui::Button>("Retry");
    ui::Button& Cancel = control<ui::Button>("Cancel");

    // Shows `inUse` and waits for the user's choice; the close box cancels.
    install::InUseAnswer ask(const platform::FilesInUse& inUse);

    void CloseThemClick();
    void RetryClick();
    void CancelClick();

private:
    void answer(install::InUseAnswer answer);

    install::InUseAnswer answer_ = install::InUseAnswer::Leave;
};

const ui::FormLayout& filesInUseLayout();

}  // namespace setup

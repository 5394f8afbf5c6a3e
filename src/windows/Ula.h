#pragma once

#include "ui/Form.h"
#include "ui/Memo.h"

namespace setup {

class Installer;

// The agreement window: the end-user agreement, agreed to or left.
class TULAform : public ui::Form {
public:
    explicit TULAform(Installer& installer);

    ui::Label& UserAg = control<ui::Label>("UserAg");
    ui::Memo& Agreement = control<ui::Memo>("Agreement");
    ui::Button& Agree = control<ui::Button>("Agree");
    ui::Button& Disagree = control<ui::Button>("Disagree");

    void FormCreate();
    void AgreeClick();
    void DisagreeClick();

private:
    Installer& installer_;
};

const ui::FormLayout& ulaformLayout();

}  // namespace setup

#pragma once

#include "ui/Form.h"
#include "ui/Memo.h"

namespace config {
class ConfigList;
}

namespace setup {

// The agreement window: the end-user agreement, agreed to or left.
class TULAform : public ui::Form {
public:
    TULAform(ui::Application& application, const config::ConfigList& list);

    ui::Label& UserAg = control<ui::Label>("UserAg");
    ui::Memo& Agreement = control<ui::Memo>("Agreement");
    ui::Button& Agree = control<ui::Button>("Agree");
    ui::Button& Disagree = control<ui::Button>("Disagree");

    void FormCreate();
    void AgreeClick();
    void DisagreeClick();

private:
    const config::ConfigList& list_;
};

const ui::FormLayout& ulaformLayout();

}  // namespace setup

#pragma once

#include "ui/Form.h"
#include "ui/Memo.h"

#include <optional>
#include <string>

namespace package {
class PackageDescription;
}

namespace setup {

// The agreement window: the end-user agreement, agreed to or left. The publisher's licence,
// when the package carries one, takes the place of the built-in terms under the two heading
// lines.
class TULAform : public ui::Form {
public:
    TULAform(ui::Application& application, const package::PackageDescription& package, std::optional<std::string> license);

    ui::Label& UserAg = control<ui::Label>("UserAg");
    ui::Memo& Agreement = control<ui::Memo>("Agreement");
    ui::Button& Agree = control<ui::Button>("Agree");
    ui::Button& Disagree = control<ui::Button>("Disagree");

    void FormCreate();
    void AgreeClick();
    void DisagreeClick();

private:
    const package::PackageDescription& package_;
    std::optional<std::string> license_;
};

const ui::FormLayout& ulaformLayout();

}  // namespace setup

#pragma once

#include "ui/Form.h"
#include "ui/Memo.h"

#include <string>

namespace setup {

class Installer;

inline const char* const CorruptedPackageMessage = "Config.txt is corrupted . Please use a good copy of this package ";

// The welcome window: the program's name, the publisher's welcome text when the package carries
// one, and the Start and Cancel buttons.
class TFormx : public ui::Form {
public:
    explicit TFormx(Installer& installer);

    ui::Label& Welcome = control<ui::Label>("Welcome");
    ui::Label& Programname = control<ui::Label>("Programname");
    ui::Label& Installation = control<ui::Label>("Installation");
    ui::Memo& Introductions = control<ui::Memo>("Introductions");
    ui::Shape& IntroBevel = control<ui::Shape>("IntroBevel");
    ui::Button& Go = control<ui::Button>("Go");
    ui::Button& Button1 = control<ui::Button>("Button1");

    void FormCreate();
    void GoClick();
    void Button1Click();

private:
    Installer& installer_;
};

const ui::FormLayout& formxLayout();

}  // namespace setup

#pragma once

#include "ui/Control.h"
#include "ui/win32/ChildWindow.h"

namespace ui::win32 {

// A push button. Its accelerator ("&Start >") works through the dialog keys of the message
// loop, with Alt and without.
class ButtonWindow final : public ChildWindow {
public:
    ButtonWindow(const Site& site, Button& button);

    void notified(WORD code) override;

private:
    Button& button_;
};

}  // namespace ui::win32

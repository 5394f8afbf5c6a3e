#pragma once

#include "ui/ProgressBar.h"
#include "ui/win32/ChildWindow.h"

namespace ui::win32 {

// The common controls' progress bar, from 0 to 100.
class ProgressBarWindow final : public ChildWindow {
public:
    ProgressBarWindow(const Site& site, ProgressBar& bar);

    void changed(Change what) override;

private:
    void showPosition();

    ProgressBar& bar_;
};

}  // namespace ui::win32

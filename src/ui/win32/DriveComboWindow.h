#pragma once

#include "ui/DriveCombo.h"
#include "ui/win32/ChildWindow.h"

#include <vector>

namespace ui::win32 {

// A drop-down list of the system's drives ("c:", "d:", ...), the selector's drive selected.
class DriveComboWindow final : public ChildWindow {
public:
    DriveComboWindow(const Site& site, DriveCombo& combo);

    void changed(Change what) override;
    void notified(WORD code) override;
    void densityChanged() override;

private:
    void selectDrive();
    void setItemHeight();

    DriveCombo& combo_;
    std::vector<char> letters_;  // one per item of the list
};

}  // namespace ui::win32

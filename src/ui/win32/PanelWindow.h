#pragma once

#include "ui/win32/ChildWindow.h"

namespace ui::win32 {

// A panel: a child window that holds controls of its own and draws its bevel.
class PanelWindow final : public ChildWindow {
public:
    PanelWindow(const Site& site, Control& panel);
    ~PanelWindow() override;

    void paintSurface(HDC context) override;
};

}  // namespace ui::win32

#pragma once

#include "ui/DirectoryList.h"
#include "ui/win32/ChildWindow.h"

#include <vector>

namespace ui::win32 {

// A list box of the directory list's entries, each indented by its depth, the current
// directory selected. A double click or Enter opens the selected entry.
class DirectoryListWindow final : public ChildWindow {
public:
    DirectoryListWindow(const Site& site, DirectoryList& list);

    void changed(Change what) override;
    void notified(WORD code) override;
    void enterPressed() override;
    void densityChanged() override;
    bool drawItem(const DRAWITEMSTRUCT& item) override;

private:
    void refill();
    void openSelected();

    DirectoryList& list_;
    std::vector<DirectoryEntry> entries_;  // one per item of the list box
};

}  // namespace ui::win32

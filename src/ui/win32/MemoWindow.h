#pragma once

#include "ui/Memo.h"
#include "ui/win32/ChildWindow.h"

namespace ui::win32 {

// A multi-line edit box holding the memo's lines.
class MemoWindow final : public ChildWindow {
public:
    MemoWindow(const Site& site, Memo& memo);

    void changed(Change what) override;
    void notified(WORD code) override;
    // The edit box's own selection, which the mouse may have made, goes to the clipboard.
    void copySelection() override;

private:
    Memo& memo_;
};

}  // namespace ui::win32

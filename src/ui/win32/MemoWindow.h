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

private:
    Memo& memo_;
};

}  // namespace ui::win32

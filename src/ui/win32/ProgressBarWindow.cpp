#include "ui/win32/ProgressBarWindow.h"

#include <commctrl.h>

namespace ui::win32 {

namespace {

constexpr int Maximum = 100;

}  // namespace

ProgressBarWindow::ProgressBarWindow(const Site& site, ProgressBar& bar)
    : ChildWindow(site, bar, ChildStyle{PROGRESS_CLASSW}), bar_(bar)
{
    SendMessageW(handle(), PBM_SETRANGE32, 0, Maximum);
    showPosition();
}

void ProgressBarWindow::changed(Change what)
{
    if (what == Change::Position)
        showPosition();
    else
        ChildWindow::changed(what);
}

// With visual styles a bar glides up to a higher position on timer messages, which the copy,
// never returning to the message loop, would not let it have; a step back is drawn at once.
// So the bar is set one past the position, then back to it; at the end of the range, the
// range is widened for that moment.
void ProgressBarWindow::showPosition()
{
    const int position = bar_.position();
    const bool atEnd = position >= Maximum;
    if (atEnd)
        SendMessageW(handle(), PBM_SETRANGE32, 0, Maximum + 1);
    SendMessageW(handle(), PBM_SETPOS, position + 1, 0);
    SendMessageW(handle(), PBM_SETPOS, position, 0);
    if (atEnd)
        SendMessageW(handle(), PBM_SETRANGE32, 0, Maximum);
}

}  // namespace ui::win32

/*
 * The memo's lines are joined into one text for a multi-line edit box, whose style bits follow
 * from the layout's flags. A change of the lines replaces the whole text, and a change of the
 * selection selects all of it. Other changes are left to ChildWindow.
 */
#include "ui/win32/MemoWindow.h"

#include "platform/win32/WideText.h"

namespace ui::win32 {

namespace {

// An edit box breaks lines at carriage return and line feed only.
std::string editText(const Memo& memo)
{
    return memo.joined("\r\n");
}

ChildStyle memoStyle(const Memo& memo)
{
    const unsigned flags = memo.layout().style;
    ChildStyle style{L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE, editText(memo)};
    if (flags & style::ReadOnly)
        style.style |= ES_READONLY;
    if (flags & style::VerticalScrollBar)
        style.style |= WS_VSCROLL;
    // An edit box wraps its lines unless it scrolls sideways.
    if (!(flags & style::WordWrap))
        style.style |= ES_AUTOHSCROLL;
    if (flags & style::NoBorder)
        style.extendedStyle = 0;
    return style;
}

}  // namespace

MemoWindow::MemoWindow(const Site& site, Memo& memo) : ChildWindow(site, memo, memoStyle(memo)), memo_(memo)
{
}

void MemoWindow::changed(Change what)
{
    if (what == Change::Lines)
        SetWindowTextW(handle(), platform::win32::wide(editText(memo_)).c_str());
    else if (what == Change::Selection)
        SendMessageW(handle(), EM_SETSEL, 0, -1);
    else
        ChildWindow::changed(what);
}

void MemoWindow::notified(WORD code)
{
    // Only gaining the focus is acted on; other notifications, such as EN_CHANGE, are dropped, so
    // nothing here copies typed text back to the memo.
    if (code == EN_SETFOCUS)
        takeFocus();
}

void MemoWindow::copySelection()
{
    SendMessageW(handle(), WM_COPY, 0, 0);
}

}  // namespace ui::win32

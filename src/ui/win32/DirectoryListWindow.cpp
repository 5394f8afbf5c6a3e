#include "ui/win32/DirectoryListWindow.h"

#include "platform/win32/WideText.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Win32Backend.h"

namespace ui::win32 {

namespace {

constexpr int ItemHeight = 16;
constexpr int IndentPerLevel = 10;
constexpr int TextMargin = 3;

// Owner-drawn, so that each entry is indented by its depth in pixels.
const DWORD ListStyle = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL;

}  // namespace

DirectoryListWindow::DirectoryListWindow(const Site& site, DirectoryList& list)
    : ChildWindow(site, list, ChildStyle{L"LISTBOX", ListStyle, WS_EX_CLIENTEDGE}), list_(list)
{
    SendMessageW(handle(), LB_SETITEMHEIGHT, 0, owner().scaled(ItemHeight));
    refill();
}

void DirectoryListWindow::densityChanged()
{
    ChildWindow::densityChanged();
    SendMessageW(handle(), LB_SETITEMHEIGHT, 0, owner().scaled(ItemHeight));
}

void DirectoryListWindow::changed(Change what)
{
    if (what == Change::Directory)
        refill();
    else
        ChildWindow::changed(what);
}

void DirectoryListWindow::notified(WORD code)
{
    switch (code) {
    case LBN_SETFOCUS: takeFocus(); break;
    case LBN_DBLCLK: openSelected(); break;
    default: break;
    }
}

void DirectoryListWindow::enterPressed()
{
    openSelected();
}

void DirectoryListWindow::openSelected()
{
    const auto index = SendMessageW(handle(), LB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size())
        return;
    // Opening refills the entries, so the path is taken out first.
    const std::string path = entries_[static_cast<std::size_t>(index)].path;
    list_.open(path);
}

bool DirectoryListWindow::drawItem(const DRAWITEMSTRUCT& item)
{
    if (item.itemID >= entries_.size())
        return true;
    const DirectoryEntry& entry = entries_[item.itemID];
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    RECT area = item.rcItem;
    FillRect(item.hDC, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SelectedObject font(item.hDC, owner().font(control().font()));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = area;
    text.left += owner().scaled(TextMargin + entry.depth * IndentPerLevel);
    const auto name = platform::win32::wide(entry.name);
    DrawTextW(item.hDC, name.c_str(), name.length(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &area);
    return true;
}

void DirectoryListWindow::refill()
{
    entries_ = list_.entries();
    SendMessageW(handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(handle(), LB_RESETCONTENT, 0, 0);
    int current = -1;
    for (const DirectoryEntry& entry : entries_) {
        const auto index = SendMessageW(handle(), LB_ADDSTRING, 0,
                                        reinterpret_cast<LPARAM>(platform::win32::wide(entry.name).c_str()));
        if (entry.current)
            current = static_cast<int>(index);
    }
    SendMessageW(handle(), LB_SETCURSEL, static_cast<WPARAM>(current), 0);
    SendMessageW(handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(handle(), nullptr, TRUE);
}

}  // namespace ui::win32

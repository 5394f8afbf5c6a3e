#include "ui/win32/Density.h"

#include "platform/win32/SystemFunction.h"
#include "ui/win32/GdiHandles.h"

namespace ui::win32 {

namespace {

// The per-window calls exist from Windows 10 1607 on; they are looked up rather than imported,
// so that older systems still start. There the system's density holds for every window.
HMODULE user32()
{
    return GetModuleHandleW(L"user32.dll");
}

}  // namespace

int scaled(int length, int dpi)
{
    return MulDiv(length, dpi, LayoutDpi);
}

RECT scaledBounds(const Rect& bounds, POINT origin, int dpi)
{
    const int left = origin.x + bounds.left;
    const int top = origin.y + bounds.top;
    return RECT{scaled(left, dpi), scaled(top, dpi), scaled(left + bounds.width, dpi),
                scaled(top + bounds.height, dpi)};
}

int systemDpi()
{
    using GetDpiForSystemCall = UINT(WINAPI*)();
    if (const auto forSystem = platform::win32::systemFunction<GetDpiForSystemCall>(user32(), "GetDpiForSystem"))
        return static_cast<int>(forSystem());
    ScreenContext screen;
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : LayoutDpi;
}

int windowDpi(HWND window)
{
    using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
    if (const auto forWindow = platform::win32::systemFunction<GetDpiForWindowCall>(user32(), "GetDpiForWindow"))
        if (const UINT dpi = forWindow(window))
            return static_cast<int>(dpi);
    return systemDpi();
}

void adjustWindowRect(RECT& area, DWORD style, DWORD extendedStyle, int dpi)
{
    using AdjustForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    if (const auto adjust = platform::win32::systemFunction<AdjustForDpiCall>(user32(), "AdjustWindowRectExForDpi"))
        if (adjust(&area, style, FALSE, extendedStyle, static_cast<UINT>(dpi)))
            return;
    AdjustWindowRectEx(&area, style, FALSE, extendedStyle);
}

}  // namespace ui::win32

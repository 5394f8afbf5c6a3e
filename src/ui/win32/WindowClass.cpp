#include "ui/win32/WindowClass.h"

#include "platform/win32/SystemError.h"

namespace ui::win32 {

WindowClass::WindowClass(const wchar_t* name, WNDPROC procedure, HICON icon) : name_(name)
{
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = procedure;
    description.hInstance = GetModuleHandleW(nullptr);
    description.hIcon = icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No class brush: the windows paint their own colour when they are erased.
    description.lpszClassName = name;
    atom_ = RegisterClassExW(&description);
    if (!atom_)
        platform::win32::throwLastError();
}

WindowClass::~WindowClass()
{
    UnregisterClassW(name_, GetModuleHandleW(nullptr));
}

}  // namespace ui::win32

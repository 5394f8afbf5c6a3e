#include "ui/win32/WindowClass.h"

#include "platform/win32/SystemError.h"

namespace ui::win32 {

WindowClass::WindowClass(const char* name, WNDPROC procedure, HICON icon) : name_(name)
{
    WNDCLASSEXA description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = procedure;
    description.hInstance = GetModuleHandleA(nullptr);
    description.hIcon = icon ? icon : LoadIconA(nullptr, IDI_APPLICATION);
    description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // No class brush: the windows paint their own colour when they are erased.
    description.lpszClassName = name;
    atom_ = RegisterClassExA(&description);
    if (!atom_)
        platform::win32::throwLastError();
}

WindowClass::~WindowClass()
{
    UnregisterClassA(name_, GetModuleHandleA(nullptr));
}

}  // namespace ui::win32

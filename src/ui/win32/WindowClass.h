#pragma once

#include <windows.h>

namespace ui::win32 {

// A window class of this program, registered for as long as the object lives.
class WindowClass {
public:
    // `icon` is shown for the class's windows; null for the system's.
    WindowClass(const wchar_t* name, WNDPROC procedure, HICON icon);
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    const wchar_t* name() const { return name_; }

private:
    const wchar_t* name_;
    ATOM atom_;
};

}  // namespace ui::win32

#include "app/win32/DllSearchOrder.h"

#include "platform/win32/SystemFunction.h"

#include <windows.h>

namespace setup {

// 1. SetDefaultDllDirectories limits every later load by name to the system folder (Windows 8,
//    and Windows 7 and Vista with update KB2533623).
// 2. SetDllDirectory("") takes the current directory out of the search for older systems.
// 3. SetSearchPathMode makes SearchPath, which some system code uses to find files, look in
//    the current directory last, for the rest of the process.
// Failures are not errors: each call only narrows the search further.
void restrictDllSearchOrder()
{
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    using SetSearchPathModeCall = BOOL(WINAPI*)(DWORD);

    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    // The calls are looked up rather than imported, so that systems without them still start.
    if (const auto setDefault =
            platform::win32::systemFunction<SetDefaultDllDirectoriesCall>(kernel, "SetDefaultDllDirectories"))
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryW(L"");
    if (const auto setSearchPathMode =
            platform::win32::systemFunction<SetSearchPathModeCall>(kernel, "SetSearchPathMode"))
        setSearchPathMode(BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE | BASE_SEARCH_PATH_PERMANENT);
}

}  // namespace setup

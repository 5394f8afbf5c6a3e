#include "app/win32/DllSearchOrder.h"

#include <windows.h>

namespace setup {

namespace {

// The calls are looked up rather than linked, so that systems without them still start.
template <typename Function>
Function kernelFunction(const char* name)
{
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const FARPROC found = kernel ? GetProcAddress(kernel, name) : nullptr;
    // Casting through the generic function type keeps the compiler from warning about it.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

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

    if (const auto setDefault = kernelFunction<SetDefaultDllDirectoriesCall>("SetDefaultDllDirectories"))
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryA("");
    if (const auto setSearchPathMode = kernelFunction<SetSearchPathModeCall>("SetSearchPathMode"))
        setSearchPathMode(BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE | BASE_SEARCH_PATH_PERMANENT);
}

}  // namespace setup

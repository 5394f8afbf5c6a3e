#pragma once

#include <windows.h>

namespace platform::win32 {

// A function of a system DLL looked up by name rather than imported: for calls that older
// systems lack, and for DLLs that are loaded late on purpose. Null when `module` is null or
// has no such function.
template <typename Function>
Function systemFunction(HMODULE module, const char* name)
{
    const FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    // Casting through the generic function type keeps the compiler from warning about it.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

}  // namespace platform::win32

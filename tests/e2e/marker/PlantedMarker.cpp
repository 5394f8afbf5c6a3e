// A DLL that proves it ran: when a process loads it, it leaves an empty file named after
// itself with ".ran" added ("uxtheme.dll.ran") in its own folder. The end-to-end tests copy it
// beside setup.exe under the names of system DLLs; a mark means the program loaded one of them
// from its own folder instead of the system's.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    char path[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return FALSE;
    lstrcpyA(path + length, ".ran");
    const HANDLE mark = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (mark != INVALID_HANDLE_VALUE)
        CloseHandle(mark);
    // Standing in for a system DLL, it could not serve the program anyway.
    return FALSE;
}

// For rundll32, which the tests use to check that a load leaves the mark.
extern "C" __declspec(dllexport) void CALLBACK Mark(HWND, HINSTANCE, LPSTR, int)
{
}

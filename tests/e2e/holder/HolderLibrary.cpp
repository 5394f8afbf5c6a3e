// The DLL that the holder program keeps loaded: while the program runs, Windows holds this file
// as part of its image, so a setup cannot write over it or remove it.
#include <windows.h>

// Tells the test that the program has started with this DLL loaded: writes the file `readyPath`.
extern "C" __declspec(dllexport) void holderReady(const wchar_t* readyPath)
{
    const HANDLE mark =
        CreateFileW(readyPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (mark != INVALID_HANDLE_VALUE)
        CloseHandle(mark);
}

// A program that runs until it is ended, with its DLL (holder-library.dll, imported, so loaded
// from its own folder at start) held all the while: an installed application that the user left
// open. Its one argument names the file it writes once it runs.
#include <windows.h>

extern "C" __declspec(dllimport) void holderReady(const wchar_t* readyPath);

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    holderReady(commandLine);
    for (;;)
        Sleep(INFINITE);
}

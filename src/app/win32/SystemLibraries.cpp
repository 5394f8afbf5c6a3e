#include "app/win32/SystemLibraries.h"

#include <windows.h>

#include <string>

namespace setup {

namespace {

// Found by loading the program under Wine with a marker DLL under each system DLL's name beside
// it: Wine's drawing code loads msimg32 when the first window is drawn.
constexpr const char* OnDemandLibraries[] = {"msimg32.dll"};

std::string systemFolder()
{
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? std::string() : std::string(folder, length);
}

}  // namespace

// LOAD_WITH_ALTERED_SEARCH_PATH: what the library imports is searched for in its own folder
// first, not in the program's.
void preloadSystemLibraries()
{
    const std::string folder = systemFolder();
    if (folder.empty())
        return;
    for (const char* name : OnDemandLibraries)
        LoadLibraryExA((folder + '\\' + name).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace setup

#include "app/win32/SystemLibraries.h"

#include "platform/win32/SystemString.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <string>

namespace setup {

namespace {

// Found by loading the program under Wine with a marker DLL under each system DLL's name beside
// it: Wine's drawing code loads msimg32 when the first window is drawn.
constexpr const char* OnDemandLibraries[] = {"msimg32.dll"};

}  // namespace

// LOAD_WITH_ALTERED_SEARCH_PATH: what the library imports is searched for in its own folder
// first, not in the program's.
void preloadSystemLibraries()
{
    const auto folder =
        platform::win32::systemString([](wchar_t* buffer, DWORD size) { return GetSystemDirectoryW(buffer, size); });
    if (!folder)
        return;
    for (const char* name : OnDemandLibraries)
        LoadLibraryExW(platform::win32::wide(*folder + '\\' + name).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace setup

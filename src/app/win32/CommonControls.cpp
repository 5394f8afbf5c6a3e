#include "app/win32/CommonControls.h"

#include "platform/win32/SystemError.h"
#include "platform/win32/SystemFunction.h"

#include <windows.h>

#include <commctrl.h>

namespace setup {

// 1. The manifest's dependency on the common controls 6 redirects the name to that version in
//    the system's side-by-side store before any folder is searched.
// 2. LOAD_LIBRARY_SEARCH_SYSTEM32 keeps the program's folder out of the search for the library
//    and for what it imports. Systems without that flag (Windows 7 without KB2533623) refuse it
//    as an invalid parameter; there the plain call still finds the side-by-side version first.
// 3. The library stays loaded for the life of the program: the classes it registers live in it.
void loadCommonControls()
{
    HMODULE library = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library && GetLastError() == ERROR_INVALID_PARAMETER)
        library = LoadLibraryW(L"comctl32.dll");
    if (!library)
        platform::win32::throwLastError();

    using InitCommonControlsExCall = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto initialize = platform::win32::systemFunction<InitCommonControlsExCall>(library, "InitCommonControlsEx");
    if (!initialize)
        platform::win32::throwLastError();
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    initialize(&controls);
}

}  // namespace setup

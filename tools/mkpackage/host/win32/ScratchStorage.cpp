#include "ScratchStorage.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace mkpackage::host {

// The C library's tmpfile() makes its file in the root of the current drive, which a user may
// not write to; this one lies in the user's temporary folder. "D" has the system delete the file
// when its last handle closes, which holds when the tool is killed too.
std::FILE* openScratchStorage()
{
    std::vector<wchar_t> folder(MAX_PATH + 1);
    if (GetTempPathW(static_cast<DWORD>(folder.size()), folder.data()) == 0)
        return nullptr;
    std::vector<wchar_t> name(MAX_PATH + 1);
    if (GetTempFileNameW(folder.data(), L"mkp", 0, name.data()) == 0)
        return nullptr;
    return _wfopen(name.data(), L"w+bTD");
}

}  // namespace mkpackage::host

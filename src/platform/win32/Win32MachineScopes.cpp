// The folders of each scope.
#include "platform/win32/Win32MachineScopes.h"

#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace platform::win32 {
namespace {

// The shell's path of a known folder into `path`; the result says whether the system knows the
// folder. The shell allocates the text, which the caller frees even when the call fails.
HRESULT knownFolder(REFKNOWNFOLDERID folder, std::string& path)
{
    PWSTR text = nullptr;
    const HRESULT result = SHGetKnownFolderPath(folder, KF_FLAG_DEFAULT, nullptr, &text);
    if (SUCCEEDED(result))
        path = utf8(text);
    CoTaskMemFree(text);
    return result;
}

std::string requiredKnownFolder(REFKNOWNFOLDERID folder)
{
    std::string path;
    checkResult(knownFolder(folder, path));
    return path;
}

}  // namespace

// Windows 7 and later know the user's own programs folder; Wine does not, and names the same
// place through the local application data folder.
std::string Win32MachineScopes::userProgramFilesFolder()
{
    std::string folder;
    if (SUCCEEDED(knownFolder(FOLDERID_UserProgramFiles, folder)))
        return folder;
    return requiredKnownFolder(FOLDERID_LocalAppData) + "\\Programs";
}

std::string Win32MachineScopes::commonProgramsFolder()
{
    return requiredKnownFolder(FOLDERID_CommonPrograms);
}

std::string Win32MachineScopes::programFilesFolder()
{
    return requiredKnownFolder(FOLDERID_ProgramFiles);
}

// A 32-bit program on 64-bit Windows is shown the 32-bit program files folder as its own, and
// finds the 64-bit one in the environment variable the system sets for it (the shell does not
// give FOLDERID_ProgramFilesX64 to 32-bit programs). 32-bit Windows has none.
std::optional<std::string> Win32MachineScopes::programFiles64Folder()
{
#ifdef _WIN64
    return programFilesFolder();
#else
    BOOL onWow64 = FALSE;
    if (!IsWow64Process(GetCurrentProcess(), &onWow64))
        throwLastError();
    if (!onWow64)
        return std::nullopt;
    wchar_t folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"ProgramW6432", folder, MAX_PATH);
    if (length == 0)
        throwLastError();
    if (length >= MAX_PATH)
        throwSystemError(ERROR_INSUFFICIENT_BUFFER);
    return utf8(folder, length);
#endif
}

}  // namespace platform::win32

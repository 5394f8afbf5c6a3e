// The folders of each scope and the registry of either hive.
#include "platform/win32/Win32MachineScopes.h"

#include "platform/win32/SystemError.h"
#include "platform/win32/UserRegistry.h"
#include "platform/win32/WideText.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace platform::win32 {
namespace {

HKEY keyOf(RegistryHive hive)
{
    return hive == RegistryHive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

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

void Win32MachineScopes::writeRegistryString(RegistryHive hive, const std::string& key, const std::string& valueName,
                                             const std::string& text)
{
    win32::writeRegistryString(keyOf(hive), key, valueName, text);
}

void Win32MachineScopes::writeRegistryNumber(RegistryHive hive, const std::string& key, const std::string& valueName,
                                             std::uint32_t number)
{
    win32::writeRegistryNumber(keyOf(hive), key, valueName, number);
}

std::optional<std::string> Win32MachineScopes::readRegistryString(RegistryHive hive, const std::string& key,
                                                                  const std::string& valueName)
{
    return readExistingRegistryString(keyOf(hive), key, valueName);
}

void Win32MachineScopes::removeRegistryKey(RegistryHive hive, const std::string& key)
{
    win32::removeRegistryKey(keyOf(hive), key);
}

std::vector<std::string> Win32MachineScopes::registrySubkeys(RegistryHive hive, const std::string& key)
{
    return win32::registrySubkeys(keyOf(hive), key);
}

}  // namespace platform::win32

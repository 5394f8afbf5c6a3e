#include "platform/win32/UserRegistry.h"

#include "platform/Error.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"

namespace platform::win32 {

namespace {

void checkStatus(LSTATUS status)
{
    if (status != ERROR_SUCCESS)
        throwSystemError(static_cast<DWORD>(status));
}

// Opens `subkey` of `parent` for reading; an empty key when it does not exist.
RegistryKey openExisting(HKEY parent, const std::string& subkey)
{
    RegistryKey key;
    const LSTATUS status = RegOpenKeyExA(parent, subkey.c_str(), 0, KEY_READ, key.receive());
    if (status != ERROR_FILE_NOT_FOUND)
        checkStatus(status);
    return key;
}

}  // namespace

// How the registry really stores strings:
// 1. RegQueryValueEx returns the bytes as written, and a writer need not have ended them with a
//    NUL, or may have stored several; the text is what comes before the first NUL.
// 2. REG_EXPAND_SZ is returned unexpanded; "%USERPROFILE%\..." stays as stored.
// 3. The size first reported may be outgrown by a writer before the second call; that rare race
//    fails with ERROR_MORE_DATA like any other error.
std::optional<std::string> readUserRegistryString(const std::string& key, const std::string& subkey,
                                                  const std::string& valueName)
{
    RegistryKey parent;
    checkStatus(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ, nullptr,
                                parent.receive(), nullptr));
    const RegistryKey section = openExisting(parent.get(), subkey);
    if (!section)
        return std::nullopt;

    DWORD type = REG_NONE;
    DWORD size = 0;
    const LSTATUS found = RegQueryValueExA(section.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
    if (found == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    checkStatus(found);
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw Error("Invalid data type for '" + valueName + "'");

    std::string text(size, '\0');
    checkStatus(RegQueryValueExA(section.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                                 &size));
    text.resize(size);
    if (const auto end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

}  // namespace platform::win32

#include "platform/win32/Registry.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

#include <algorithm>
#include <vector>

namespace platform::win32 {

namespace {

void checkStatus(LSTATUS status)
{
    if (status != ERROR_SUCCESS)
        throwSystemError(static_cast<DWORD>(status));
}

// Opens `subkey` of `parent` for `access` in the registry view `view`; an empty key when it does
// not exist.
RegistryKey openExisting(HKEY parent, const std::string& subkey, REGSAM view = 0, REGSAM access = KEY_READ)
{
    RegistryKey key;
    const LSTATUS status = RegOpenKeyExW(parent, wide(subkey).c_str(), 0, access | view, key.receive());
    if (status != ERROR_FILE_NOT_FOUND)
        checkStatus(status);
    return key;
}

void writeValue(HKEY hive, REGSAM view, const std::string& key, const std::string& valueName, DWORD type,
                const BYTE* data, DWORD size)
{
    RegistryKey opened;
    checkStatus(RegCreateKeyExW(hive, wide(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE | view,
                                nullptr, opened.receive(), nullptr));
    checkStatus(RegSetValueExW(opened.get(), wide(valueName).c_str(), 0, type, data, size));
}

// How the registry really stores strings:
// 1. RegQueryValueEx returns the bytes as written, and a writer need not have ended them with a
//    NUL, or may have stored several; the text is what comes before the first NUL. The wide call
//    gives UTF-16, two bytes a unit; an odd last byte is a writer's mistake and is dropped.
// 2. REG_EXPAND_SZ is returned unexpanded; "%USERPROFILE%\..." stays as stored.
// 3. The size first reported may be outgrown by a writer before the second call; that rare race
//    fails with ERROR_MORE_DATA like any other error.
std::optional<std::string> readStringOf(HKEY section, const std::string& valueName)
{
    const WideText name = wide(valueName);
    DWORD type = REG_NONE;
    DWORD size = 0;
    const LSTATUS found = RegQueryValueExW(section, name.c_str(), nullptr, &type, nullptr, &size);
    if (found == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    checkStatus(found);
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw Error("Invalid data type for '" + valueName + "'");

    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    checkStatus(RegQueryValueExW(section, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size));
    const std::size_t stored = size / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < stored && text[length] != L'\0')
        ++length;
    return utf8(text.data(), length);
}

}  // namespace

std::optional<std::string> readExistingRegistryString(HKEY hive, const std::string& key, const std::string& valueName,
                                                      REGSAM view)
{
    const RegistryKey section = openExisting(hive, key, view);
    if (!section)
        return std::nullopt;
    return readStringOf(section.get(), valueName);
}

// RegEnumKeyEx names one subkey per index until ERROR_NO_MORE_ITEMS; a key's name is at most
// 255 characters.
std::vector<std::string> registrySubkeys(HKEY hive, const std::string& key, REGSAM view)
{
    std::vector<std::string> names;
    const RegistryKey parent = openExisting(hive, key, view);
    if (!parent)
        return names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD length = sizeof name / sizeof name[0];
        const LSTATUS status = RegEnumKeyExW(parent.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        checkStatus(status);
        names.push_back(utf8(name, length));
    }
    std::sort(names.begin(), names.end(), lessIgnoringAsciiCase);
    return names;
}

// A REG_SZ value's size counts its closing NUL, which readers may rely on.
void writeRegistryString(HKEY hive, const std::string& key, const std::string& valueName, const std::string& text,
                         REGSAM view)
{
    const WideText stored = wide(text);
    writeValue(hive, view, key, valueName, REG_SZ, reinterpret_cast<const BYTE*>(stored.c_str()),
               static_cast<DWORD>((stored.length() + 1) * sizeof(wchar_t)));
}

void writeRegistryNumber(HKEY hive, const std::string& key, const std::string& valueName, std::uint32_t number,
                         REGSAM view)
{
    const DWORD value = number;
    writeValue(hive, view, key, valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// RegDeleteKeyEx removes a key only when it has no subkeys, and RegDeleteTree knows no registry
// view, so the key is opened in its view, emptied by RegDeleteTree, then removed. The caller asks
// this only of a key that is wholly its own.
void removeRegistryKey(HKEY hive, const std::string& key, REGSAM view)
{
    const RegistryKey opened =
        openExisting(hive, key, view, DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (!opened)
        return;
    checkStatus(RegDeleteTreeW(opened.get(), nullptr));
    const LSTATUS status = RegDeleteKeyExW(hive, wide(key).c_str(), view, 0);
    if (status != ERROR_FILE_NOT_FOUND)
        checkStatus(status);
}

bool removeRegistryValue(HKEY hive, const std::string& key, const std::string& valueName, REGSAM view)
{
    const RegistryKey opened = openExisting(hive, key, view, KEY_SET_VALUE);
    if (!opened)
        return false;
    const LSTATUS status = RegDeleteValueW(opened.get(), wide(valueName).c_str());
    if (status == ERROR_FILE_NOT_FOUND)
        return false;
    checkStatus(status);
    return true;
}

}  // namespace platform::win32

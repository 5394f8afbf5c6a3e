#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::win32 {

// The registry's calls, in either hive: HKEY_CURRENT_USER, or HKEY_LOCAL_MACHINE, which only an
// elevated process may change (others fail with ERROR_ACCESS_DENIED). `view` is 0 for the
// process's own view of the registry, or KEY_WOW64_64KEY for the one 64-bit programs see, which a
// 32-bit program on 64-bit Windows needs for keys that the system redirects.

// Reads <hive>\<key>, value `valueName`, creating nothing: a missing key or value gives
// nothing; a value that is not a string throws Error("Invalid data type for 'NAME'"). Other
// failures throw IoError.
std::optional<std::string> readExistingRegistryString(HKEY hive, const std::string& key, const std::string& valueName,
                                                      REGSAM view);

// The names of the subkeys of <hive>\<key>, sorted; empty for a missing key.
std::vector<std::string> registrySubkeys(HKEY hive, const std::string& key, REGSAM view);

// Writes a REG_SZ or REG_DWORD value of <hive>\<key>, creating the key as needed.
void writeRegistryString(HKEY hive, const std::string& key, const std::string& valueName, const std::string& text,
                         REGSAM view);
void writeRegistryNumber(HKEY hive, const std::string& key, const std::string& valueName, std::uint32_t number,
                         REGSAM view);

// Deletes <hive>\<key> with everything below it; a missing key is no error.
void removeRegistryKey(HKEY hive, const std::string& key, REGSAM view);
// RegDeleteKeyValue knows no registry view, so the key is opened in its view first.
bool removeRegistryValue(HKEY hive, const std::string& key, const std::string& valueName, REGSAM view);

}  // namespace platform::win32

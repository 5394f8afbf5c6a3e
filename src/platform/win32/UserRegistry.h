#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::win32 {

// Reads HKEY_CURRENT_USER\<key>\<subkey>, value `valueName`, as Platform::readUserRegistryString
// describes: `key` is created if missing; a missing subkey or value gives nothing; a value that
// is not a string throws Error("Invalid data type for 'NAME'"). Other failures throw IoError.
std::optional<std::string> readUserRegistryString(const std::string& key, const std::string& subkey,
                                                  const std::string& valueName);

// The calls below work in either hive: HKEY_CURRENT_USER, or HKEY_LOCAL_MACHINE, which only an
// elevated process may change (others fail with ERROR_ACCESS_DENIED).

// Reads <hive>\<key>, value `valueName`, creating nothing: a missing key or value gives
// nothing; otherwise as readUserRegistryString.
std::optional<std::string> readExistingRegistryString(HKEY hive, const std::string& key, const std::string& valueName);

// The names of the subkeys of <hive>\<key>, sorted; empty for a missing key.
std::vector<std::string> registrySubkeys(HKEY hive, const std::string& key);

// Writes a REG_SZ or REG_DWORD value of <hive>\<key>, creating the key as needed.
void writeRegistryString(HKEY hive, const std::string& key, const std::string& valueName, const std::string& text);
void writeRegistryNumber(HKEY hive, const std::string& key, const std::string& valueName, std::uint32_t number);

// Deletes <hive>\<key> with everything below it; a missing key is no error.
void removeRegistryKey(HKEY hive, const std::string& key);

}  // namespace platform::win32

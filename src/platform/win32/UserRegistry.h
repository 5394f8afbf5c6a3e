#pragma once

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

// Reads HKEY_CURRENT_USER\<key>, value `valueName`, creating nothing: a missing key or value
// gives nothing; otherwise as readUserRegistryString.
std::optional<std::string> readExistingUserRegistryString(const std::string& key, const std::string& valueName);

// The names of the subkeys of HKEY_CURRENT_USER\<key>, sorted; empty for a missing key.
std::vector<std::string> userRegistrySubkeys(const std::string& key);

// Writes a REG_SZ or REG_DWORD value of HKEY_CURRENT_USER\<key>, creating the key as needed.
void writeUserRegistryString(const std::string& key, const std::string& valueName, const std::string& text);
void writeUserRegistryNumber(const std::string& key, const std::string& valueName, std::uint32_t number);

// Deletes HKEY_CURRENT_USER\<key> with everything below it; a missing key is no error.
void removeUserRegistryKey(const std::string& key);

}  // namespace platform::win32

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::win32 {

// Reads HKEY_CURRENT_USER\<key>\<subkey>, value `valueName`, as Platform::readUserRegistryString
// describes: `key` is created if missing; a missing subkey or value gives nothing; a value that
// is not a string throws Error("Invalid data type for 'NAME'"). Other failures throw IoError.
std::optional<std::string> readUserRegistryString(const std::string& key, const std::string& subkey,
                                                  const std::string& valueName);

// Writes a REG_SZ or REG_DWORD value of HKEY_CURRENT_USER\<key>, creating the key as needed.
void writeUserRegistryString(const std::string& key, const std::string& valueName, const std::string& text);
void writeUserRegistryNumber(const std::string& key, const std::string& valueName, std::uint32_t number);

// Deletes HKEY_CURRENT_USER\<key>; a missing key is no error.
void removeUserRegistryKey(const std::string& key);

}  // namespace platform::win32

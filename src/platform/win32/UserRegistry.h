#pragma once

#include <optional>
#include <string>

namespace platform::win32 {

// Reads HKEY_CURRENT_USER\<key>\<subkey>, value `valueName`, as Platform::readUserRegistryString
// describes: `key` is created if missing; a missing subkey or value gives nothing; a value that
// is not a string throws Error("Invalid data type for 'NAME'"). Other failures throw IoError.
std::optional<std::string> readUserRegistryString(const std::string& key, const std::string& subkey,
                                                  const std::string& valueName);

}  // namespace platform::win32

#pragma once

#include "install/InstallScope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace install {

// The hive that holds a scope's entries in the list of installed programs: the user's, or the
// machine's in the scope's view.
class EntryRegistry {
public:
    EntryRegistry(platform::Platform& platform, const InstallScope& scope);

    void writeString(const std::string& key, const std::string& valueName, const std::string& text);
    void writeNumber(const std::string& key, const std::string& valueName, std::uint32_t number);
    std::optional<std::string> readString(const std::string& key, const std::string& valueName);
    std::vector<std::string> subkeys(const std::string& key);
    // Removes `key` with everything below it; a missing key is no error.
    void removeKey(const std::string& key);
    void removeValue(const std::string& key, const std::string& valueName);

    // The hive's full name, as "HKEY_CURRENT_USER", for messages.
    std::string hiveName() const;

private:
    platform::Platform& platform_;
    platform::RegistryHive hive_;
};

}  // namespace install

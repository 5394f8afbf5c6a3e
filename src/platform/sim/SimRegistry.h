#pragma once

#include "platform/sim/SimSettings.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace platform::sim {

// The current user's hive as a map of values; keys, subkeys and names match without regard
// to case, as the registry's do.
class SimRegistry {
public:
    void set(const SimRegistryValue& value);
    void remove(const std::string& key, const std::string& subkey, const std::string& name);

    // Nothing for a missing value; throws Error("Invalid data type for 'NAME'") for a value
    // that is not a string.
    std::optional<std::string> readString(const std::string& key, const std::string& subkey,
                                          const std::string& name) const;

private:
    using Address = std::tuple<std::string, std::string, std::string>;
    static Address addressOf(const std::string& key, const std::string& subkey, const std::string& name);

    std::map<Address, RegistryData> values_;
};

}  // namespace platform::sim

#pragma once

#include "platform/sim/SimSettings.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace platform::sim {

// The hives as a map of values by hive, key path and name; key paths and names match without regard
// to case, as the registry's do (letter by letter, as names do: see platform/UnicodeCase.h), and
// keep the spelling they were first written with. A key
// exists only while it holds a value, which is all the installer can tell.
class SimRegistry {
public:
    void set(const SimRegistryValue& value);
    // Returns whether there was such a value.
    bool remove(RegistryHive hive, const std::string& key, const std::string& subkey, const std::string& name);

    // Nothing for a missing value; throws Error("Invalid data type for 'NAME'") for a value
    // that is not a string.
    std::optional<std::string> readString(RegistryHive hive, const std::string& key, const std::string& subkey,
                                          const std::string& name) const;

    // Removes the values of `key` and of every key below it.
    void removeKey(RegistryHive hive, const std::string& key);

    // The names of the keys right below `key`, as first written, sorted without regard to case.
    std::vector<std::string> subkeys(RegistryHive hive, const std::string& key) const;

    // Every value, by hive, key path and then name, each with its key's whole path and no subkey.
    std::vector<SimRegistryValue> values() const;

private:
    using Address = std::tuple<RegistryHive, std::string, std::string>;
    static std::string pathOf(const std::string& key, const std::string& subkey);
    static Address addressOf(RegistryHive hive, const std::string& path, const std::string& name);
    // True when the upper-cased key path `path` lies below `key`, at any depth.
    static bool isBelow(const std::string& path, const std::string& key);

    std::map<Address, SimRegistryValue> values_;
};

}  // namespace platform::sim

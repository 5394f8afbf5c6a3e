/*
 * Keeps registry values in one ordered map whose keys are upper-cased addresses, while each stored
 * value carries the spelling it was first written with. Calls join key and subkey into one path,
 * fold it and look the address up. Keys have no entries of their own, so removing a key or listing
 * its subkeys scans every value and compares path prefixes.
 */
#include "platform/sim/SimRegistry.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/UnicodeCase.h"

#include <algorithm>

namespace platform::sim {
namespace {

std::size_t separatorsIn(const std::string& path)
{
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '\\'));
}

// The name of the key `depth` levels below the hive in the key path `path`.
std::string keyNameAt(const std::string& path, std::size_t depth)
{
    std::size_t start = 0;
    // Each step moves past one separator: in "Software\App\Sub", depth 1 starts at "App". The path
    // needs at least `depth` separators, since a failed find plus one wraps back to 0.
    for (std::size_t level = 0; level < depth; ++level)
        start = path.find('\\', start) + 1;
    // For the last name find gives npos, and substr cuts the oversized count at the end of the
    // path.
    return path.substr(start, path.find('\\', start) - start);
}

}  // namespace

std::string SimRegistry::pathOf(const std::string& key, const std::string& subkey)
{
    return subkey.empty() ? key : key + "\\" + subkey;
}

SimRegistry::Address SimRegistry::addressOf(RegistryHive hive, const std::string& path, const std::string& name)
{
    return {hive, upperCaseName(path), upperCaseName(name)};
}

void SimRegistry::set(const SimRegistryValue& value)
{
    const std::string path = pathOf(value.key, value.subkey);
    // An address already present is left alone by try_emplace, so a second write in other case
    // replaces the data below but not the spelling.
    const auto [found, added] = values_.try_emplace(addressOf(value.hive, path, value.name),
                                                    SimRegistryValue{path, "", value.name, value.data, value.hive});
    if (!added)
        found->second.data = value.data;
}

bool SimRegistry::remove(RegistryHive hive, const std::string& key, const std::string& subkey, const std::string& name)
{
    return values_.erase(addressOf(hive, pathOf(key, subkey), name)) != 0;
}

std::optional<std::string> SimRegistry::readString(RegistryHive hive, const std::string& key, const std::string& subkey,
                                                   const std::string& name) const
{
    const auto found = values_.find(addressOf(hive, pathOf(key, subkey), name));
    if (found == values_.end())
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&found->second.data))
        return *text;
    throw Error("Invalid data type for '" + name + "'");
}

bool SimRegistry::isBelow(const std::string& path, const std::string& key)
{
    // The closing separator keeps siblings apart: "SOFTWARE\APP2" is not below "Software\App", and
    // neither is the key itself.
    const std::string below = upperCaseName(key) + "\\";
    return path.compare(0, below.size(), below) == 0;
}

void SimRegistry::removeKey(RegistryHive hive, const std::string& key)
{
    const std::string path = upperCaseName(key);
    for (auto entry = values_.begin(); entry != values_.end();) {
        const auto& [inHive, at, name] = entry->first;
        const bool goes = inHive == hive && (at == path || isBelow(at, key));
        // Erasing invalidates the iterator, so the loop advances only here, through the one erase
        // returns.
        entry = goes ? values_.erase(entry) : std::next(entry);
    }
}

std::vector<std::string> SimRegistry::subkeys(RegistryHive hive, const std::string& key) const
{
    std::vector<std::string> names;
    for (const auto& [address, value] : values_) {
        if (std::get<0>(address) != hive || !isBelow(std::get<1>(address), key))
            continue;
        // The stored spelling of `key` may take other bytes than the one asked with.
        const std::string name = keyNameAt(value.key, separatorsIn(key) + 1);
        // A subkey turns up once for each value at or below it, so repeats are dropped.
        const bool known = std::any_of(names.begin(), names.end(),
                                       [&](const std::string& other) { return sameNameIgnoringCase(other, name); });
        if (!known)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), lessIgnoringAsciiCase);
    return names;
}

std::vector<SimRegistryValue> SimRegistry::values() const
{
    std::vector<SimRegistryValue> all;
    for (const auto& entry : values_)
        all.push_back(entry.second);
    return all;
}

}  // namespace platform::sim

#include "platform/sim/SimRegistry.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"

#include <algorithm>

namespace platform::sim {

std::string SimRegistry::pathOf(const std::string& key, const std::string& subkey)
{
    return subkey.empty() ? key : key + "\\" + subkey;
}

SimRegistry::Address SimRegistry::addressOf(const std::string& path, const std::string& name)
{
    return {lowerAscii(path), lowerAscii(name)};
}

void SimRegistry::set(const SimRegistryValue& value)
{
    const std::string path = pathOf(value.key, value.subkey);
    const auto [found, added] =
        values_.try_emplace(addressOf(path, value.name), SimRegistryValue{path, "", value.name, value.data});
    if (!added)
        found->second.data = value.data;
}

void SimRegistry::remove(const std::string& key, const std::string& subkey, const std::string& name)
{
    values_.erase(addressOf(pathOf(key, subkey), name));
}

std::optional<std::string> SimRegistry::readString(const std::string& key, const std::string& subkey,
                                                   const std::string& name) const
{
    const auto found = values_.find(addressOf(pathOf(key, subkey), name));
    if (found == values_.end())
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&found->second.data))
        return *text;
    throw Error("Invalid data type for '" + name + "'");
}

bool SimRegistry::isBelow(const std::string& path, const std::string& key)
{
    const std::string below = lowerAscii(key) + "\\";
    return path.compare(0, below.size(), below) == 0;
}

void SimRegistry::removeKey(const std::string& key)
{
    const std::string path = lowerAscii(key);
    for (auto entry = values_.begin(); entry != values_.end();) {
        const std::string& at = entry->first.first;
        entry = at == path || isBelow(at, key) ? values_.erase(entry) : std::next(entry);
    }
}

std::vector<std::string> SimRegistry::subkeys(const std::string& key) const
{
    std::vector<std::string> names;
    for (const auto& [address, value] : values_) {
        if (!isBelow(address.first, key))
            continue;
        const std::string rest = value.key.substr(key.size() + 1);
        const std::string name = rest.substr(0, rest.find('\\'));
        const bool known = std::any_of(names.begin(), names.end(),
                                       [&](const std::string& other) { return lowerAscii(other) == lowerAscii(name); });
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

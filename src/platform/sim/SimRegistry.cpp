#include "platform/sim/SimRegistry.h"

#include "platform/Error.h"
#include "platform/AsciiCase.h"

namespace platform::sim {

SimRegistry::Address SimRegistry::addressOf(const std::string& key, const std::string& subkey, const std::string& name)
{
    return {lowerAscii(key), lowerAscii(subkey), lowerAscii(name)};
}

void SimRegistry::set(const SimRegistryValue& value)
{
    values_.insert_or_assign(addressOf(value.key, value.subkey, value.name), value.data);
}

void SimRegistry::remove(const std::string& key, const std::string& subkey, const std::string& name)
{
    values_.erase(addressOf(key, subkey, name));
}

std::optional<std::string> SimRegistry::readString(const std::string& key, const std::string& subkey,
                                                   const std::string& name) const
{
    const auto found = values_.find(addressOf(key, subkey, name));
    if (found == values_.end()) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return *text;
    }
    throw Error("Invalid data type for '" + name + "'");
}

}  // namespace platform::sim

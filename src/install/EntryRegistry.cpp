#include "install/EntryRegistry.h"

#include "platform/Platform.h"

namespace install {

EntryRegistry::EntryRegistry(platform::Platform& platform, const InstallScope& scope)
    : platform_(platform), hive_(scope.hive)
{
}

void EntryRegistry::writeString(const std::string& key, const std::string& valueName, const std::string& text)
{
    platform_.writeRegistryString(hive_, key, valueName, text);
}

void EntryRegistry::writeNumber(const std::string& key, const std::string& valueName, std::uint32_t number)
{
    platform_.writeRegistryNumber(hive_, key, valueName, number);
}

std::optional<std::string> EntryRegistry::readString(const std::string& key, const std::string& valueName)
{
    return platform_.readRegistryString(hive_, key, valueName);
}

std::vector<std::string> EntryRegistry::subkeys(const std::string& key)
{
    return platform_.registrySubkeys(hive_, key);
}

void EntryRegistry::removeKey(const std::string& key)
{
    platform_.removeRegistryKey(hive_, key);
}

void EntryRegistry::removeValue(const std::string& key, const std::string& valueName)
{
    platform_.removeRegistryValue(hive_, key, valueName);
}

std::string EntryRegistry::hiveName() const
{
    return platform::isMachineHive(hive_) ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

}  // namespace install

#include "install/EntryRegistry.h"

#include "platform/Error.h"
#include "platform/MachineScopes.h"
#include "platform/Platform.h"

namespace install {

using platform::isMachineHive;

EntryRegistry::EntryRegistry(platform::Platform& platform, const InstallScope& scope)
    : platform_(platform), hive_(scope.hive), machine_(isMachineHive(scope.hive) ? scope.machine : nullptr)
{
    if (isMachineHive(scope.hive) && !machine_)
        throw platform::Error("This system offers no install for all users");
}

void EntryRegistry::writeString(const std::string& key, const std::string& valueName, const std::string& text)
{
    if (machine_)
        machine_->writeRegistryString(hive_, key, valueName, text);
    else
        platform_.writeUserRegistryString(key, valueName, text);
}

void EntryRegistry::writeNumber(const std::string& key, const std::string& valueName, std::uint32_t number)
{
    if (machine_)
        machine_->writeRegistryNumber(hive_, key, valueName, number);
    else
        platform_.writeUserRegistryNumber(key, valueName, number);
}

std::optional<std::string> EntryRegistry::readString(const std::string& key, const std::string& valueName)
{
    if (machine_)
        return machine_->readRegistryString(hive_, key, valueName);
    return platform_.readExistingUserRegistryString(key, valueName);
}

std::vector<std::string> EntryRegistry::subkeys(const std::string& key)
{
    if (machine_)
        return machine_->registrySubkeys(hive_, key);
    return platform_.userRegistrySubkeys(key);
}

void EntryRegistry::removeKey(const std::string& key)
{
    if (machine_)
        machine_->removeRegistryKey(hive_, key);
    else
        platform_.removeUserRegistryKey(key);
}

std::string EntryRegistry::hiveName() const
{
    return machine_ ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

}  // namespace install

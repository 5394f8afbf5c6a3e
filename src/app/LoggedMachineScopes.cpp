/*
 * Makes each registry change through the wrapped scopes first and writes its log line afterwards,
 * so a change that throws leaves no line claiming that it was made.
 */
#include "app/LoggedMachineScopes.h"

namespace setup {
namespace {

// A hive that is not a machine's is logged as the user's. The name ends in its separator, so that
// the key can follow it directly.
std::string hiveName(platform::RegistryHive hive)
{
    return platform::isMachineHive(hive) ? "HKLM\\" : "HKCU\\";
}

}  // namespace

void LoggedMachineScopes::writeRegistryString(platform::RegistryHive hive, const std::string& key,
                                              const std::string& valueName, const std::string& text)
{
    system_.writeRegistryString(hive, key, valueName, text);
    log_.write("Registry value set: " + hiveName(hive) + key + " " + valueName + " = " + text);
}

void LoggedMachineScopes::writeRegistryNumber(platform::RegistryHive hive, const std::string& key,
                                              const std::string& valueName, std::uint32_t number)
{
    system_.writeRegistryNumber(hive, key, valueName, number);
    log_.write("Registry value set: " + hiveName(hive) + key + " " + valueName + " = " + std::to_string(number));
}

void LoggedMachineScopes::removeRegistryKey(platform::RegistryHive hive, const std::string& key)
{
    system_.removeRegistryKey(hive, key);
    log_.write("Registry key removed: " + hiveName(hive) + key);
}

}  // namespace setup

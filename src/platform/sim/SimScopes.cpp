// The simulated machine's scopes: its rights, the folders of each scope, both hives and the
// elevation prompt, which whoever drives the machine answers.
#include "platform/sim/SimPlatform.h"

#include "platform/Error.h"

namespace platform::sim {

bool SimPlatform::isElevated()
{
    return rights_.elevated();
}

std::string SimPlatform::userProgramFilesFolder()
{
    return localAppData_ + "\\Programs";
}

std::string SimPlatform::commonProgramsFolder()
{
    return commonPrograms_;
}

std::string SimPlatform::programFilesFolder()
{
    return "C:\\Program Files";
}

void SimPlatform::writeRegistryString(RegistryHive hive, const std::string& key, const std::string& valueName,
                                      const std::string& text)
{
    rights_.requireWritable(hive);
    registry_.set({key, "", valueName, text, hive});
}

void SimPlatform::writeRegistryNumber(RegistryHive hive, const std::string& key, const std::string& valueName,
                                      std::uint32_t number)
{
    rights_.requireWritable(hive);
    registry_.set({key, "", valueName, number, hive});
}

std::optional<std::string> SimPlatform::readRegistryString(RegistryHive hive, const std::string& key,
                                                           const std::string& valueName)
{
    return registry_.readString(hive, key, "", valueName);
}

void SimPlatform::removeRegistryKey(RegistryHive hive, const std::string& key)
{
    rights_.requireWritable(hive);
    registry_.removeKey(hive, key);
}

std::vector<std::string> SimPlatform::registrySubkeys(RegistryHive hive, const std::string& key)
{
    return registry_.subkeys(hive, key);
}

std::optional<int> SimPlatform::runElevated(const std::string& arguments)
{
    if (!elevationPrompt_)
        throw Error("Nobody answers the elevation prompt on this simulated machine");
    return elevationPrompt_(arguments);
}

}  // namespace platform::sim

// The simulated machine's scopes: its rights, the folders of each scope, both hives and the
// elevation prompt, which whoever drives the machine answers.
#include "platform/sim/SimPlatform.h"

#include "platform/AsciiCase.h"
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
    // Only a 32-bit installer on 64-bit Windows gets the "(x86)" folder; on 32-bit Windows the
    // plain one is the only one.
    return windows_ == SimWindows::Wow64 ? "C:\\Program Files (x86)" : "C:\\Program Files";
}

std::optional<std::string> SimPlatform::programFiles64Folder()
{
    if (windows_ == SimWindows::Windows32)
        return std::nullopt;
    return "C:\\Program Files";
}

// Folds every machine hive into LocalMachine, so the views share one store and differ only in the
// key path that storedKey gives.
RegistryHive SimPlatform::storedHive(RegistryHive hive) const
{
    return isMachineHive(hive) ? RegistryHive::LocalMachine : RegistryHive::CurrentUser;
}

// Redirects only a key asked for through LocalMachine under Wow64: "Software\App" becomes
// "Software\WOW6432Node\App". Another machine hive keeps its key as given.
std::string SimPlatform::storedKey(RegistryHive hive, const std::string& key) const
{
    const std::string software = "Software\\";
    // A key shorter than the prefix is harmless: substr from 0 returns what there is, and the
    // comparison fails.
    if (windows_ != SimWindows::Wow64 || hive != RegistryHive::LocalMachine ||
        upperAscii(key.substr(0, software.size())) != upperAscii(software))
        return key;
    return key.substr(0, software.size()) + "WOW6432Node\\" + key.substr(software.size());
}

void SimPlatform::writeRegistryString(RegistryHive hive, const std::string& key, const std::string& valueName,
                                      const std::string& text)
{
    rights_.requireWritable(hive);
    // storedKey needs the hive as the caller named it; given the result of storedHive, it would
    // redirect every machine view. The other registry calls pass the two the same way.
    registry_.set({storedKey(hive, key), "", valueName, text, storedHive(hive)});
}

void SimPlatform::writeRegistryNumber(RegistryHive hive, const std::string& key, const std::string& valueName,
                                      std::uint32_t number)
{
    rights_.requireWritable(hive);
    registry_.set({storedKey(hive, key), "", valueName, number, storedHive(hive)});
}

std::optional<std::string> SimPlatform::readRegistryString(RegistryHive hive, const std::string& key,
                                                           const std::string& valueName)
{
    // Reading asks for no rights, so a standard user can still look into the machine's hive.
    return registry_.readString(storedHive(hive), storedKey(hive, key), "", valueName);
}

void SimPlatform::removeRegistryKey(RegistryHive hive, const std::string& key)
{
    // Checked before the registry is touched, so a refused removal leaves every value in place.
    rights_.requireWritable(hive);
    registry_.removeKey(storedHive(hive), storedKey(hive, key));
}

bool SimPlatform::removeRegistryValue(RegistryHive hive, const std::string& key, const std::string& valueName)
{
    rights_.requireWritable(hive);
    return registry_.remove(storedHive(hive), storedKey(hive, key), "", valueName);
}

std::vector<std::string> SimPlatform::registrySubkeys(RegistryHive hive, const std::string& key)
{
    return registry_.subkeys(storedHive(hive), storedKey(hive, key));
}

std::optional<int> SimPlatform::runElevated(const std::string& arguments)
{
    // Calling an empty std::function would throw std::bad_function_call; this gives a readable
    // error instead.
    if (!elevationPrompt_)
        throw Error("Nobody answers the elevation prompt on this simulated machine");
    // The answer goes back unchanged, including an empty one.
    return elevationPrompt_(arguments);
}

}  // namespace platform::sim

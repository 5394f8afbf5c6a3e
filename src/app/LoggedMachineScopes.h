/*
 * Wraps one MachineScopes in another that can be used in its place. Questions about folders,
 * rights and registry contents go straight through, while the calls that write or remove registry
 * data are also logged. The wrapper keeps no state of its own beyond its two references.
 */
#pragma once

#include "app/RunLog.h"
#include "platform/MachineScopes.h"

namespace setup {

// The system's scopes with every change of the registry written to the run's log, as
// LoggedPlatform logs the user's hive.
class LoggedMachineScopes : public platform::MachineScopes {
public:
    // Neither object is owned: the wrapped scopes and the log must both outlive this one.
    LoggedMachineScopes(platform::MachineScopes& system, RunLog& log) : system_(system), log_(log) {}

    bool isElevated() override { return system_.isElevated(); }
    std::string userProgramFilesFolder() override { return system_.userProgramFilesFolder(); }
    std::string commonProgramsFolder() override { return system_.commonProgramsFolder(); }
    std::string programFilesFolder() override { return system_.programFilesFolder(); }
    std::optional<std::string> programFiles64Folder() override { return system_.programFiles64Folder(); }
    void writeRegistryString(platform::RegistryHive hive, const std::string& key, const std::string& valueName,
                             const std::string& text) override;
    void writeRegistryNumber(platform::RegistryHive hive, const std::string& key, const std::string& valueName,
                             std::uint32_t number) override;
    // Reading changes nothing, so it leaves no line; an empty result is handed on as it came.
    std::optional<std::string> readRegistryString(platform::RegistryHive hive, const std::string& key,
                                                  const std::string& valueName) override
    {
        return system_.readRegistryString(hive, key, valueName);
    }
    void removeRegistryKey(platform::RegistryHive hive, const std::string& key) override;
    std::vector<std::string> registrySubkeys(platform::RegistryHive hive, const std::string& key) override
    {
        return system_.registrySubkeys(hive, key);
    }
    // Passed on without a line. An empty result means that there is no exit code to take over,
    // which runProgram treats as a refused prompt.
    std::optional<int> runElevated(const std::string& arguments) override { return system_.runElevated(arguments); }

private:
    platform::MachineScopes& system_;
    RunLog& log_;
};

}  // namespace setup

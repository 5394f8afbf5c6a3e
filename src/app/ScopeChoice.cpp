#include "app/ScopeChoice.h"

#include "platform/Error.h"
#include "platform/MachineScopes.h"
#include "platform/Platform.h"

namespace setup {
namespace {

ScopeChoice forAllUsers(platform::RegistryHive hive, platform::MachineScopes& machine)
{
    ScopeChoice choice;
    choice.scope = {machine.commonProgramsFolder(), hive};
    // The decision has refused 64-bit programs where there is no folder for them.
    const auto x64Folder =
        hive == platform::RegistryHive::LocalMachine64 ? machine.programFiles64Folder() : std::nullopt;
    choice.defaultDirectory = x64Folder.value_or(machine.programFilesFolder()) + "\\";
    return choice;
}

}  // namespace

ScopeChoice chooseScope(const InstallPlan& plan, platform::Platform& platform, platform::MachineScopes& machine)
{
    if (platform::isMachineHive(plan.hive))
        return forAllUsers(plan.hive, machine);
    ScopeChoice choice;
    choice.scope.mayTurnToAllUsers = plan.mayTurnToAllUsers;
    if (!plan.offersUserPrograms)
        return choice;
    const std::string folder = machine.userProgramFilesFolder();
    try {
        if (!platform.directoryExists(folder))
            platform.createDirectory(folder);
        choice.defaultDirectory = folder + "\\";
    } catch (const platform::Error&) {
        // The run offers its usual default instead; see the header.
    }
    return choice;
}

}  // namespace setup

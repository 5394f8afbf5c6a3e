/*
 * Gathers what the start-up decides by from the platform, the machine's scopes and the command
 * line.
 */
#include "app/MachineFacts.h"

#include "app/UninstallProgram.h"
#include "platform/EntryPath.h"
#include "platform/MachineScopes.h"
#include "platform/Platform.h"
#include "uninstall/ProvenInstall.h"

namespace setup {
namespace {

// An install that cannot be proven is for nobody here: the uninstall run reports it.
bool installedForAllUsers(platform::Platform& platform, platform::MachineScopes& machine)
{
    const auto program = platform.programFile();
    if (!program)
        return false;
    try {
        // The install is looked for in the running program's own folder, and the hive of its
        // proven scope gives the answer: a machine hive means all users.
        return platform::isMachineHive(
            uninstall::proveInstall(platform, &machine, platform::folderOf(*program)).scope.hive);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

MachineFacts readMachineFacts(platform::Platform& platform, platform::MachineScopes& machine, const CommandLine& line)
{
    MachineFacts facts;
    facts.elevated = machine.isElevated();
    facts.windows64 = machine.programFiles64Folder().has_value();
    facts.uninstaller = runsAsUninstaller(platform, line);
    // Needs the uninstaller fact set above; for an install the && stops there and no proof is
    // tried.
    facts.installedForAllUsers = facts.uninstaller && installedForAllUsers(platform, machine);
    return facts;
}

}  // namespace setup

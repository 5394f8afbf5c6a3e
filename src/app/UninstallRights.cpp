/*
 * Settles whether an uninstall can go ahead in this process, first by what the process is and then
 * by proving whose install lies in the program's folder.
 */
#include "app/UninstallRights.h"

#include "platform/EntryPath.h"
#include "platform/MachineScopes.h"
#include "platform/Platform.h"
#include "uninstall/ProvenInstall.h"

namespace setup {

UninstallRights uninstallRights(platform::Platform& platform, platform::MachineScopes* machine, const CommandLine& line)
{
    const auto program = platform.programFile();
    if (!machine || !program || machine->isElevated())
        return UninstallRights::Enough;
    try {
        const auto proven = uninstall::proveInstall(platform, machine, platform::folderOf(*program));
        if (proven.scope.hive == platform::RegistryHive::CurrentUser)
            return UninstallRights::Enough;
    } catch (const std::exception&) {
        return UninstallRights::Enough;
    }
    // Reached for a proved install outside the current user's hive, in a process that is not
    // elevated. Without the relaunched test, a system that never elevates would start the
    // uninstaller again and again.
    return line.relaunched ? UninstallRights::Refuse : UninstallRights::StartElevated;
}

}  // namespace setup

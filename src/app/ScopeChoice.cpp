#include "app/ScopeChoice.h"

#include "platform/Error.h"
#include "platform/MachineScopes.h"
#include "platform/Platform.h"

namespace setup {
namespace {

ScopeChoice refusal(const std::string& problem)
{
    ScopeChoice choice;
    choice.action = ScopeChoice::Action::Refuse;
    choice.problem = problem;
    return choice;
}

// For the current user; `offered` when no directory was chosen on the command line, so that the
// user's own programs folder is the one the run offers, and is made for it.
ScopeChoice forCurrentUser(platform::Platform& platform, platform::MachineScopes& machine, bool elevated, bool offered)
{
    ScopeChoice choice;
    // Also read by a run for the current user: whether the folder holds an install for all users.
    choice.scope.machine = &machine;
    choice.scope.mayTurnToAllUsers = !elevated;
    if (!offered)
        return choice;
    const std::string folder = machine.userProgramFilesFolder();
    try {
        if (!platform.directoryExists(folder))
            platform.createDirectory(folder);
        choice.defaultDirectory = folder + "\\";
    } catch (const platform::Error&) {
        // The run offers its usual default instead, and meets what stands in its way there.
    }
    return choice;
}

ScopeChoice forAllUsers(PackageFacts& facts, platform::MachineScopes& machine)
{
    ScopeChoice choice;
    const bool x64 = facts.x64();
    choice.scope = {machine.commonProgramsFolder(),
                    x64 ? platform::RegistryHive::LocalMachine64 : platform::RegistryHive::LocalMachine, &machine};
    // unfitWindows has refused 64-bit programs where there is no folder for them.
    const auto x64Folder = x64 ? machine.programFiles64Folder() : std::nullopt;
    choice.defaultDirectory = x64Folder.value_or(machine.programFilesFolder()) + "\\";
    return choice;
}

}  // namespace

ScopeChoice chooseScope(const CommandLine& line, PackageFacts& facts, platform::Platform& platform,
                        platform::MachineScopes& machine)
{
    const bool elevated = machine.isElevated();
    const bool offered = !line.directory;
    switch (line.scope) {
    case ScopeSwitch::AllUsers:
        if (elevated)
            return forAllUsers(facts, machine);
        if (line.relaunched)
            return refusal("Installing for all users needs administrator rights, and the installer was started "
                           "again without them; User Account Control may be turned off. Start it with "
                           "\"Run as administrator\", or install for the current user with /CURRENTUSER");
        return ScopeChoice{ScopeChoice::Action::StartElevated, {}, {}, {}};
    case ScopeSwitch::CurrentUser: return forCurrentUser(platform, machine, elevated, offered);
    case ScopeSwitch::Unchosen: break;
    }
    if (!elevated)
        return forCurrentUser(platform, machine, elevated, offered);
    ScopeChoice asEver;
    asEver.scope.machine = &machine;
    return asEver;
}

std::optional<std::string> unfitWindows(PackageFacts& facts, platform::MachineScopes& machine)
{
    // 64-bit Windows takes every package, so only 32-bit Windows needs the package read.
    if (machine.programFiles64Folder() || !facts.x64())
        return std::nullopt;
    return facts.programName() + " is made for 64-bit Windows and cannot be installed on this 32-bit Windows";
}

}  // namespace setup

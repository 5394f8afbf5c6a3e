#include "app/StartDecision.h"

namespace setup {
namespace {

using Action = StartDecision::Action;

StartDecision decided(Action action, bool uninstall, const std::string& problem = {})
{
    StartDecision decision;
    decision.action = action;
    decision.uninstall = uninstall;
    decision.problem = problem;
    return decision;
}

// A run that needs rights this process lacks: started again elevated, unless it is that start
// already, which came up without them (User Account Control is off) and must not start again.
StartDecision elevate(const CommandLine& line, bool uninstall, const std::string& needsRights,
                      const std::string& whenOff)
{
    if (line.relaunched)
        return decided(Action::Stop, uninstall,
                       needsRights + ", and the " + (uninstall ? "uninstaller" : "installer") +
                           " was started again without them; User Account Control may be turned off. Start it "
                           "with \"Run as administrator\"" +
                           whenOff);
    StartDecision decision = decided(Action::StartElevated, uninstall, needsRights + ", which were not given");
    decision.elevatedArguments = relaunchedCommandLine(line.text);
    return decision;
}

StartDecision uninstallDecision(const CommandLine& line, const MachineFacts& machine)
{
    if (line.directory)
        return decided(Action::Refuse, true, "/DIR and /D choose where to install; an uninstall takes none");
    if (line.scope != ScopeSwitch::Unchosen)
        return decided(Action::Refuse, true,
                       "/ALLUSERS and /CURRENTUSER choose whom an install is for; an uninstall takes neither");
    if (line.allowDowngrade)
        return decided(Action::Refuse, true, "/ALLOWDOWNGRADE lets an install replace a newer version; an uninstall "
                                             "takes none");
    if (line.help)
        return decided(Action::ShowHelp, true);
    // An install that cannot be proven is the run's own to report.
    if (machine.elevated || !machine.installedForAllUsers)
        return decided(Action::Run, true);
    StartDecision decision =
        elevate(line, true, "Removing an installation for all users needs administrator rights", "");
    decision.problem += "; nothing was removed";
    return decision;
}

// A current user's run without elevation offers the user's own programs folder, unless the
// command line chose the directory, and may turn to all users. An elevated one given no scope
// switch installs as the installer always has.
InstallPlan forCurrentUser(const CommandLine& line, const MachineFacts& machine)
{
    InstallPlan plan;
    const bool asEver = machine.elevated && line.scope == ScopeSwitch::Unchosen;
    plan.offersUserPrograms = !asEver && !line.directory;
    plan.mayTurnToAllUsers = !machine.elevated;
    return plan;
}

StartDecision run(const InstallPlan& plan)
{
    StartDecision decision = decided(Action::Run, false);
    decision.install = plan;
    return decision;
}

StartDecision installDecision(const CommandLine& line, const PackageFacts& package, const MachineFacts& machine)
{
    if (line.help)
        return decided(Action::ShowHelp, false);
    if (package.x64 && !machine.windows64)
        return decided(Action::Refuse, false,
                       package.programName +
                           " is made for 64-bit Windows and cannot be installed on this 32-bit Windows");
    // Whoever types it by hand would turn off the guard against starting again and again.
    if (line.relaunched && line.scope != ScopeSwitch::AllUsers)
        return decided(Action::Refuse, false,
                       std::string(RelaunchedSwitch) +
                           " is the installer's own, for the run it starts for all users; it goes only with "
                           "/ALLUSERS");
    if (line.scope == ScopeSwitch::AllUsers) {
        if (!machine.elevated)
            return elevate(line, false, "Installing for all users needs administrator rights",
                           ", or install for the current user with /CURRENTUSER");
        InstallPlan plan;
        plan.hive = package.x64 ? platform::RegistryHive::LocalMachine64 : platform::RegistryHive::LocalMachine;
        return run(plan);
    }
    // The wizard asks whom to install for where all users are one elevation prompt away.
    if (line.display == Display::Wizard && line.scope == ScopeSwitch::Unchosen && !machine.elevated) {
        StartDecision decision = run(forCurrentUser(line, machine));
        decision.action = Action::AskWhomToInstallFor;
        decision.elevatedArguments = relaunchedCommandLine("/ALLUSERS" + (line.text.empty() ? "" : " " + line.text));
        return decision;
    }
    return run(forCurrentUser(line, machine));
}

}  // namespace

StartDecision decideStart(const CommandLine& line, const PackageFacts& package, const MachineFacts& machine)
{
    if (line.problem)
        return decided(Action::Refuse, machine.uninstaller, *line.problem);
    return machine.uninstaller ? uninstallDecision(line, machine) : installDecision(line, package, machine);
}

}  // namespace setup

#pragma once

#include "app/CommandLine.h"
#include "app/MachineFacts.h"
#include "app/PackageFacts.h"
#include "platform/RegistryHive.h"

#include <string>

namespace setup {

// Whom an install is for, and where its install-directory window starts.
struct InstallPlan {
    // The hive of the uninstall entry: the current user's, or the machine's for all users, in the
    // 64-bit view for 64-bit programs, whose directory is then the program files folder for them.
    platform::RegistryHive hive = platform::RegistryHive::CurrentUser;
    // A current user's run offers the user's own programs folder, made when missing.
    bool offersUserPrograms = false;
    // The user may go on for all users when the chosen directory needs administrator rights.
    bool mayTurnToAllUsers = false;
};

// What the start-up does.
struct StartDecision {
    enum class Action {
        // The command line cannot be followed, or the package not installed here: `problem` is
        // said before any log is made, and the program could not start.
        Refuse,
        // The list of switches.
        ShowHelp,
        // Asks whether to install for all users: yes starts `elevatedArguments` elevated, no
        // installs as `install` says.
        AskWhomToInstallFor,
        // Starts `elevatedArguments` elevated and ends as that run does; a refused prompt ends
        // this run before it starts, with `problem` in the log.
        StartElevated,
        // Cannot go on for whom it was started (`problem`): said in the log, which is made first.
        Stop,
        // Installs as `install` says, or uninstalls.
        Run,
    };
    Action action = Action::Run;
    // The run removes an installation instead of installing one.
    bool uninstall = false;
    std::string problem;
    std::string elevatedArguments;
    InstallPlan install;
};

// Decides the start-up of the program started with `line` for the package of `package` on the
// machine of `machine`. Touches nothing: runProgram carries it out.
StartDecision decideStart(const CommandLine& line, const PackageFacts& package, const MachineFacts& machine);

}  // namespace setup

#pragma once

#include "platform/RegistryHive.h"

#include <string>

namespace install {

// Whom an install is for, and so where its shortcuts and its entry in the list of installed
// programs go; one run keeps to one scope. The default is the current user's scope as the
// installer has always had it: the Programs folder that the user's registry names, and the
// entry under HKEY_CURRENT_USER.
struct InstallScope {
    // The Programs folder that takes the group; empty for the one the user's registry names.
    std::string programsFolder;

    // The hive of the uninstall entry.
    platform::RegistryHive hive = platform::RegistryHive::CurrentUser;

    // A run for the current user in a process without elevation, whose user may go on for all
    // users instead when the chosen directory needs administrator rights.
    bool mayTurnToAllUsers = false;
};

}  // namespace install

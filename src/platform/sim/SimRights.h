#pragma once

#include "platform/RegistryHive.h"
#include "platform/sim/SimSettings.h"
#include "platform/sim/WindowsPath.h"

#include <string>
#include <vector>

namespace platform::sim {

// What the simulated process may change. Elevated, everything, as Wine allows; as a standard
// user, nothing below the system's folders ("C:\Program Files", "C:\Program Files (x86)",
// "C:\Windows"), the all-users Programs folder, or the profile folders under "C:\Users\" but
// the user's own and the shared "Public", and no key of HKEY_LOCAL_MACHINE. Folders are compared
// by their names as written, without regard to case.
class SimRights {
public:
    explicit SimRights(const SimSettings& settings);

    bool elevated() const { return elevated_; }

    // Throws IoError(AccessDenied) when the process may not create, write or remove `path`.
    void requireWritable(const WindowsPath& path) const;

    // Throws IoError(AccessDenied) when the process may not change the hive `hive`.
    void requireWritable(RegistryHive hive) const;

private:
    bool mayWrite(const WindowsPath& path) const;

    bool elevated_;
    std::vector<WindowsPath> protectedFolders_;
    // The one folder under "C:\Users\" that the user owns; empty when the user's app data lies
    // elsewhere.
    std::string ownProfileName_;
};

}  // namespace platform::sim

#pragma once

#include "install/InstallOutcome.h"
#include "install/InstallScope.h"

namespace package {
class PackageDescription;
class PackageSource;
}
namespace platform {
class Platform;
}

namespace install {

class RunHost;

// The whole installation, from opening the data file to the closing messages, with `host` as
// the user's side of it, and how it ended. The data file is the one of `source`, opened once the
// current directory is back at its start directory. Any error stops the run where it arises and
// is returned for the caller to show; the files open at that moment are closed, nothing else is
// undone, and the run may be started again from the beginning. A user who leaves ends the run
// at once; the copy removes the file it was writing. The shortcuts and the uninstall entry go
// where `scope` says. A chosen directory that refuses the install folder for want of
// administrator rights, in a run that may turn to all users, goes to the host's offer: the run
// is handed over to an elevated one, or the directory is chosen again. Before the copy, files to
// be replaced that other applications hold go to the host's question; applications closed for
// the run are started again once it has ended, however it ended.
InstallOutcome runInstall(platform::Platform& platform, const package::PackageDescription& package,
                          const package::PackageSource& source, RunHost& host, const InstallScope& scope = {});

}  // namespace install

#pragma once

#include "install/InstallOutcome.h"
#include "install/SetupImage.h"

#include <optional>
#include <string>

namespace config {
class ConfigList;
}
namespace platform {
class Platform;
}

namespace install {

class RunHost;

// The whole installation, from opening the data file to the closing messages, with `host` as
// the user's side of it, and how it ended. The data file is the one that `embedded` carries, or
// else installdat.dat in `startDirectory`. Any error stops the run where it arises and is
// returned for the caller to show; the files open at that moment are closed, nothing else is
// undone, and the run may be started again from the beginning. A user who leaves ends the run
// at once; the copy removes the file it was writing.
InstallOutcome runInstall(platform::Platform& platform, const config::ConfigList& list,
                          const std::string& startDirectory, RunHost& host,
                          const std::optional<EmbeddedPackage>& embedded = std::nullopt);

}  // namespace install

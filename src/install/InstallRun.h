#pragma once

#include <string>

namespace config {
class ConfigList;
}
namespace platform {
class Platform;
}

namespace install {

class RunHost;

// The whole installation, from opening the data file in `startDirectory` to the closing
// messages, with `host` as the user's side of it. Any error stops the run where it arises and
// leaves the caller to show it; the files open at that moment are closed, nothing else is
// undone, and the run may be started again from the beginning.
void runInstall(platform::Platform& platform, const config::ConfigList& list, const std::string& startDirectory,
                RunHost& host);

}  // namespace install

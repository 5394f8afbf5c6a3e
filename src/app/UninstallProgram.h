#pragma once

#include "app/CommandLine.h"
#include "app/RunLog.h"

namespace platform {
class MachineScopes;
class Platform;
}  // namespace platform
namespace ui {
class Application;
}

namespace setup {

// The program runs as the uninstaller: started as "uninstall.exe" (in any letter case) or as
// another name of that file in its folder, or with /UNINSTALL under any name.
bool runsAsUninstaller(platform::Platform& platform, const CommandLine& line);

// Removes the installation in the program's own folder, with boxes unless `line` asks for
// silence, logging each step. Returns the exit code: 0 removed, 1 no record found or it is
// damaged, 2 cancelled, 4 something could not be removed. `machine` reaches an install for all
// users, if the system offers them.
int runUninstaller(ui::Application& application, platform::MachineScopes* machine, const CommandLine& line,
                   RunLog& log);

}  // namespace setup

#pragma once

#include <functional>
#include <string>

namespace platform {
class MachineScopes;
class Platform;
}  // namespace platform
namespace ui {
class Application;
class Backend;
}

namespace setup {

// The program from its command line (the text after the program's name) to its exit code.
// Without switches it is the plain wizard, whose exit code is always 0; with them, the run
// they ask for and the exit codes of ExitCode.h. `machine` offers the choice of whom to install
// for (see ScopeChoice.h): /ALLUSERS and /CURRENTUSER, and an install for the current user when
// the process runs without elevation. `started` is shown the application once it exists,
// before anything is shown.
int runProgram(ui::Backend& backend, platform::Platform& platform, platform::MachineScopes& machine,
               const std::string& commandLine, const std::function<void(ui::Application&)>& started = {});

}  // namespace setup

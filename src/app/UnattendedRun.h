#pragma once

#include "app/CommandLine.h"
#include "app/OpenedPackage.h"
#include "app/RunLog.h"
#include "app/ScopeChoice.h"

namespace ui {
class Application;
}

namespace setup {

// Installs `package` with no questions, as `line` says, logging each step, for whom `scope` says;
// every failure, a package that cannot be installed as it is among them, ends the run with its
// exit code and its message in the log.
int runUnattended(ui::Application& application, const CommandLine& line, RunLog& log, const ScopeChoice& scope,
                  const OpenedPackage& package);

}  // namespace setup

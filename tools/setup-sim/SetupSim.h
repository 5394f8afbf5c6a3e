#pragma once

#include "platform/sim/SimSettings.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace setupsim {

// Runs the installer on the headless window system and the simulated platform, taking the
// user's actions from `script` and writing the transcript to `transcript`. Returns the exit
// status: 0 when the program ended or waited with no action left, 1 when an action did not
// fit what was on screen.
// With `arguments`, the program is started with that command line (the text after its name),
// and the exit code follows its switches; without, it is started as it always was.
int runSetupSim(const platform::sim::SimSettings& settings, std::istream& script, std::ostream& transcript,
                const std::optional<std::string>& arguments = std::nullopt);

}  // namespace setupsim

#pragma once

#include "platform/sim/SimSettings.h"

#include <istream>
#include <ostream>

namespace setupsim {

// Runs the installer on the headless window system and the simulated platform, taking the
// user's actions from `script` and writing the transcript to `transcript`. Returns the exit
// status: 0 when the program ended or waited with no action left, 1 when an action did not
// fit what was on screen.
int runSetupSim(const platform::sim::SimSettings& settings, std::istream& script, std::ostream& transcript);

}  // namespace setupsim

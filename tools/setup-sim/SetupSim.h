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
// With `registryFile`, the hive is read from that host file (if it exists) beneath the values of
// `settings`, and written back to it when the program has ended, however it ended.
// What the program arranged to happen once it has ended happens after its "exit" line, each
// removal on a line "removed after exit PATH". A request to start the program again elevated is
// a line "elevation requested: ARGS", answered by the script's next action (elevate yes, no or
// unelevated); the run it starts goes on in the same transcript up to its own "exit" line.
int runSetupSim(const platform::sim::SimSettings& settings, std::istream& script, std::ostream& transcript,
                const std::optional<std::string>& arguments = std::nullopt,
                const std::optional<std::string>& registryFile = std::nullopt);

}  // namespace setupsim

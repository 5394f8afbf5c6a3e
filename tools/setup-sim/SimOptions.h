#pragma once

#include "platform/sim/SimSettings.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace setupsim {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SimOptions {
    platform::sim::SimSettings settings;
    std::string scriptPath;
    // The program's command line after its name; nothing for a run as if started without one.
    std::optional<std::string> arguments;
    // The host file that keeps the user's registry hive from one run to the next.
    std::optional<std::string> registryFile;
};

// Reads setup-sim's command line (without the program name). Throws UsageError.
SimOptions parseOptions(const std::vector<std::string>& arguments);

// Every option that parseOptions takes, as written on the command line.
std::vector<std::string> optionNames();

extern const char* const Usage;

}  // namespace setupsim

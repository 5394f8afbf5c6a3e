#include "SetupSim.h"
#include "SimOptions.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    setupsim::SimOptions options;
    try {
        options = setupsim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const setupsim::UsageError& error) {
        std::cerr << "setup-sim: " << error.what() << '\n' << setupsim::Usage;
        return 2;
    }
    // A run with a command line may have no script: a silent run asks nobody anything.
    std::ifstream script;
    if (!options.scriptPath.empty())
        script.open(options.scriptPath, std::ios::binary);
    if (!options.scriptPath.empty() && !script) {
        std::cerr << "setup-sim: cannot read the script " << options.scriptPath << '\n';
        return 2;
    }
    std::ios::sync_with_stdio(false);
    try {
        const int status = setupsim::runSetupSim(options.settings, script, std::cout, options.arguments);
        std::cout.flush();
        return status;
    } catch (const std::exception& error) {
        // The simulated machine could not be set up as the options describe.
        std::cout.flush();
        std::cerr << "setup-sim: " << error.what() << '\n';
        return 2;
    }
}

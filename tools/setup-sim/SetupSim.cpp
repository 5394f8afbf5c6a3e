#include "SetupSim.h"

#include "ScriptedUser.h"
#include "app/Program.h"
#include "platform/sim/HiveFile.h"
#include "platform/sim/SimPlatform.h"
#include "ui/headless/HeadlessBackend.h"

namespace setupsim {

namespace {

platform::sim::SimSettings withHive(platform::sim::SimSettings settings, const std::optional<std::string>& registryFile)
{
    if (registryFile) {
        auto values = platform::sim::readHiveFile(*registryFile);
        values.insert(values.end(), settings.registry.begin(), settings.registry.end());
        settings.registry = std::move(values);
    }
    return settings;
}

}  // namespace

int runSetupSim(const platform::sim::SimSettings& settings, std::istream& script, std::ostream& transcript,
                const std::optional<std::string>& arguments, const std::optional<std::string>& registryFile)
{
    platform::sim::SimPlatform platform(withHive(settings, registryFile));
    ScriptedUser user(script, transcript);
    ui::headless::HeadlessBackend backend(transcript, user);
    int status = 0;
    // A script that ends or fails leaves the program running; it is ended as by a failure.
    int exitCode = 1;
    try {
        exitCode = setup::runProgram(backend, platform, arguments.value_or(std::string()),
                                     [&user](ui::Application& application) { user.attach(application); });
        transcript << "exit " << exitCode << '\n';
    } catch (const ScriptEnded&) {
    } catch (const ScriptError& error) {
        transcript << "error: " << error.why << '\n';
        status = 1;
    }
    for (const std::string& removed : platform.exitProcess(exitCode))
        transcript << "removed after exit " << removed << '\n';
    if (registryFile)
        platform::sim::writeHiveFile(*registryFile, platform.registryValues());
    return status;
}

}  // namespace setupsim

#include "SetupSim.h"

#include "ScriptedUser.h"
#include "app/Program.h"
#include "platform/sim/SimPlatform.h"
#include "ui/headless/HeadlessBackend.h"

namespace setupsim {

int runSetupSim(const platform::sim::SimSettings& settings, std::istream& script, std::ostream& transcript,
                const std::optional<std::string>& arguments)
{
    platform::sim::SimPlatform platform(settings);
    ScriptedUser user(script, transcript);
    ui::headless::HeadlessBackend backend(transcript, user);
    try {
        const int exitCode = setup::runProgram(backend, platform, arguments.value_or(std::string()),
                                               [&user](ui::Application& application) { user.attach(application); });
        transcript << "exit " << exitCode << '\n';
    } catch (const ui::ProgramHalted& halted) {
        transcript << "exit " << halted.exitCode << '\n';
    } catch (const ScriptEnded&) {
    } catch (const ScriptError& error) {
        transcript << "error: " << error.why << '\n';
        return 1;
    }
    return 0;
}

}  // namespace setupsim

#include "SetupSim.h"

#include "ScriptedUser.h"
#include "app/Program.h"
#include "platform/sim/HiveFile.h"
#include "platform/sim/SimPlatform.h"
#include "ui/headless/HeadlessBackend.h"

namespace setupsim {

namespace {

using platform::sim::SimPlatform;
using platform::sim::SimSettings;

SimSettings withHive(SimSettings settings, const std::optional<std::string>& registryFile)
{
    if (registryFile) {
        auto values = platform::sim::readHiveFile(*registryFile);
        values.insert(values.end(), settings.registry.begin(), settings.registry.end());
        settings.registry = std::move(values);
    }
    return settings;
}

// One process of the program on the simulated machine. A process that asks to be started again
// elevated gets the answer from the script, and a process that is started runs in the same
// transcript, for the same user, on the same drives, with the registry the first one left.
class SimProcess {
public:
    SimProcess(const SimSettings& settings, ScriptedUser& user, std::ostream& transcript)
        : settings_(settings), platform_(settings), user_(user), transcript_(transcript)
    {
        platform_.setElevationPrompt([this](const std::string& arguments) { return startElevated(arguments); });
    }

    SimPlatform& platform() { return platform_; }

    // Runs the program to its end and returns its exit code; what the script throws passes on.
    int run(const std::string& arguments)
    {
        ui::headless::HeadlessBackend backend(transcript_, user_);
        return setup::runProgram(backend, platform_, platform_, arguments, [this](ui::Application& application) {
            application_ = &application;
            user_.attach(application);
        });
    }

    // The process has ended with `exitCode`; prints what that removes.
    void exit(int exitCode)
    {
        for (const std::string& removed : platform_.exitProcess(exitCode))
            transcript_ << "removed after exit " << removed << '\n';
    }

private:
    std::optional<int> startElevated(const std::string& arguments)
    {
        transcript_ << "elevation requested: " << arguments << '\n';
        const std::string answer = user_.answerElevation();
        if (answer == "no")
            return std::nullopt;
        SimSettings settings = settings_;
        settings.standardUser = answer == "unelevated";
        settings.registry = platform_.registryValues();
        SimProcess started(settings, user_, transcript_);
        int exitCode = 1;
        try {
            exitCode = started.run(arguments);
        } catch (...) {
            platform_.replaceRegistry(started.platform().registryValues());
            throw;
        }
        transcript_ << "exit " << exitCode << '\n';
        started.exit(exitCode);
        platform_.replaceRegistry(started.platform().registryValues());
        if (application_)
            user_.attach(*application_);
        return exitCode;
    }

    SimSettings settings_;
    SimPlatform platform_;
    ScriptedUser& user_;
    std::ostream& transcript_;
    ui::Application* application_ = nullptr;
};

}  // namespace

int runSetupSim(const SimSettings& settings, std::istream& script, std::ostream& transcript,
                const std::optional<std::string>& arguments, const std::optional<std::string>& registryFile)
{
    ScriptedUser user(script, transcript);
    SimSettings machine = withHive(settings, registryFile);
    // The run's own programs, which tell the transcript when they are closed and restarted.
    machine.otherApplications = std::make_shared<platform::sim::OtherApplications>(*settings.otherApplications);
    machine.otherApplications->setReport([&transcript](const std::string& event) { transcript << event << '\n'; });
    SimProcess process(machine, user, transcript);
    int status = 0;
    // A script that ends or fails leaves the program running; it is ended as by a failure.
    int exitCode = 1;
    try {
        user.startOn(process.platform());
        exitCode = process.run(arguments.value_or(std::string()));
        transcript << "exit " << exitCode << '\n';
    } catch (const ScriptEnded&) {
    } catch (const ScriptError& error) {
        transcript << "error: " << error.why << '\n';
        status = 1;
    }
    process.exit(exitCode);
    if (registryFile)
        platform::sim::writeHiveFile(*registryFile, process.platform().registryValues());
    return status;
}

}  // namespace setupsim

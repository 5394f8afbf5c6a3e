#include "ScenarioTest.h"

#include "ScriptedUser.h"
#include "app/Program.h"
#include "platform/UnicodeCase.h"
#include "platform/sim/SimPlatform.h"
#include "ui/headless/HeadlessBackend.h"

#include <sstream>

namespace scenario {
namespace {

const std::string PackageConfig = "C:\\pkg\\config.txt";

// The simulated machine, counting the reads of the package's config.txt.
class CountingMachine : public platform::sim::SimPlatform {
public:
    using SimPlatform::SimPlatform;

    std::unique_ptr<platform::ReadableFile> openForReading(const std::string& path) override
    {
        const std::string whole = path.find(':') == std::string::npos ? currentDirectory() + "\\" + path : path;
        if (platform::sameNameIgnoringCase(whole, PackageConfig))
            ++configReads;
        return SimPlatform::openForReading(path);
    }

    int configReads = 0;
};

// Every part of a run reads the package from the one value opened at start-up: the question
// whom to install for, the check of 32-bit Windows, the windows and the install run.
class PackageReadOnceScenario : public ScenarioTest {
protected:
    PackageReadOnceScenario() { writePackage(demoPackage()); }

    int configReadsOf(const std::string& arguments, const Lines& actions)
    {
        std::string text;
        for (const auto& action : actions)
            text += action + '\n';
        std::istringstream script(text);
        std::ostringstream transcript;
        setupsim::ScriptedUser user(script, transcript);
        ui::headless::HeadlessBackend backend(transcript, user);
        CountingMachine machine(settings);
        const int code = setup::runProgram(backend, machine, machine, arguments,
                                           [&](ui::Application& application) { user.attach(application); });
        EXPECT_EQ(code, 0) << transcript.str();
        return machine.configReads;
    }
};

TEST_F(PackageReadOnceScenario, ConfigTxtIsReadOncePerRun)
{
    // On 32-bit Windows the package is asked first whether it is for 64-bit Windows.
    settings.windows = platform::sim::SimWindows::Windows32;
    const Lines wizard{"click Formx.Go", "click ULAform.Agree", "click InstallDirectory.Continue", "ok", "ok"};
    struct Case {
        const char* name;
        std::string arguments;
        Lines actions;
    } const cases[] = {
        {"silent install", "/S", {}},
        {"silent install over itself", "/S", {}},
        {"wizard without switches", "", wizard},
        {"wizard with a log", "/LOG=C:\\setup.log", wizard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(configReadsOf(c.arguments, c.actions), 1);
    }
}

}  // namespace
}  // namespace scenario

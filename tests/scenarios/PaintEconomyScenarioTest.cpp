#include "ScenarioTest.h"

#include "ScriptedUser.h"
#include "app/Installer.h"
#include "platform/sim/SimPlatform.h"
#include "ui/headless/HeadlessBackend.h"

#include <algorithm>
#include <sstream>

namespace scenario {
namespace {

// The copy asks for the file bar to be painted several times per 1,024-byte block; only a
// change of its position may cost a paint.
class PaintEconomyScenario : public ScenarioTest {};

TEST_F(PaintEconomyScenario, TheFileBarIsPaintedOncePerPositionNotPerBlock)
{
    writePackage(makePackage({{"large.bin", 1000 * 1024}, {"medium.bin", 300 * 1024 + 5}}));
    platform::sim::SimPlatform platform(settings);
    std::istringstream script("click Formx.Go\nclick ULAform.Agree\nclick InstallDirectory.Continue\nok\nok\n");
    std::ostringstream transcript;
    setupsim::ScriptedUser user(script, transcript);
    ui::headless::HeadlessBackend backend(transcript, user);
    const setup::OpenedPackage package = setup::openPackage(platform);
    setup::Installer installer(backend, platform, platform, package);
    user.attach(installer.application());

    ASSERT_EQ(installer.run().code, 0);

    const std::string text = transcript.str();
    std::size_t positionChanges = 0;
    for (auto at = text.find("progress Gaugeform.ProgressBar "); at != std::string::npos;
         at = text.find("progress Gaugeform.ProgressBar ", at + 1))
        ++positionChanges;
    EXPECT_EQ(positionChanges, 100u + 101u);
    // One more for the first drawing of the window.
    EXPECT_GE(backend.paintCount("Gaugeform.ProgressBar"), static_cast<int>(positionChanges));
    EXPECT_LE(backend.paintCount("Gaugeform.ProgressBar"), static_cast<int>(positionChanges) + 1);
    EXPECT_LE(backend.paintCount("Gaugeform"), 3);
}

}  // namespace
}  // namespace scenario

#include "HostTempFolder.h"
#include "SimOutcomes.h"
#include "platform/Error.h"
#include "platform/sim/SimPlatform.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::sim::SimPlatform;
using platform::sim::SimSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SimFilesInUse : public ::testing::Test {
protected:
    SimFilesInUse()
    {
        std::ofstream(host_.folder("c/App") + "/app.exe") << "exe";
        std::ofstream(host_.folder("c/App") + "/app.dll") << "dll";
        std::ofstream(host_.folder("c/App") + "/tool.dll") << "tool";
    }

    static SimSettings settingsOver(const HostTempFolder& host)
    {
        SimSettings settings;
        settings.drives['c'].hostFolder = host.folder("c");
        return settings;
    }

    HostTempFolder host_{"sim-files-in-use"};
    SimSettings settings_ = settingsOver(host_);
    SimPlatform platform_{settings_};
};

// A file is one whatever its spelling, so a program that holds it holds every spelling.
TEST_F(SimFilesInUse, AHeldFileIsHeldInEverySpelling)
{
    platform_.holdFile("c:\\app\\APP.DLL", "Editor");

    for (const char* spelling : {"C:\\App\\app.dll", "c:\\APP\\App.Dll", "C:\\App\\..\\App\\app.dll"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(ioErrorCode([&] { platform_.createFile(spelling); }), 32);
        EXPECT_THAT(platform_.filesInUse({spelling}).applications, ElementsAre("Editor"));
    }
}

// Closing a program lets go of all its files, also those not asked about; each program closed
// is named once, and restarted once.
TEST_F(SimFilesInUse, ClosingLetsGoOfEveryFileOfTheProgramsAndRestartsThemOnce)
{
    platform_.holdFile("C:\\App\\app.exe", "Editor");
    platform_.holdFile("C:\\App\\app.dll", "Editor");
    platform_.holdFile("C:\\App\\tool.dll", "Viewer");
    const std::vector<std::string> asked{"C:\\App\\app.exe", "C:\\App\\app.dll", "C:\\App\\tool.dll"};
    EXPECT_THAT(platform_.filesInUse(asked).applications, ElementsAre("Editor", "Viewer"));

    platform_.closeApplications({"C:\\App\\app.exe"});

    EXPECT_THAT(platform_.filesInUse(asked).files, ElementsAre("C:\\App\\tool.dll"));
    platform_.removeFile("C:\\App\\app.dll");
    EXPECT_THAT(platform_.restartApplications(), ElementsAre("Editor"));
    EXPECT_THAT(platform_.restartApplications(), IsEmpty());
}

// Another process of the same machine, started with a copy of the settings, sees the same
// programs holding the same files.
TEST_F(SimFilesInUse, EveryProcessOfTheMachineSeesTheSameHeldFiles)
{
    platform_.holdFile("C:\\App\\app.dll", "Editor");
    SimPlatform elevated(settings_);

    EXPECT_EQ(ioErrorCode([&] { elevated.removeFile("C:\\App\\app.dll"); }), 32);
    platform_.releaseFile("C:\\App\\app.dll");
    elevated.removeFile("C:\\App\\app.dll");
}

}  // namespace

#pragma once

#include "ScenarioTest.h"

#include <string>

namespace scenario {

inline const char* const SetupPath = "C:\\Downloads\\setup.exe";

// A machine whose running program is SetupPath, which a test writes as a single-file setup.
class SingleFileScenario : public ScenarioTest {
protected:
    SingleFileScenario()
    {
        makeFolder("C:\\Downloads");
        settings.programFile = SetupPath;
    }

    void writeSetup(const std::string& bytes) { writeFile(SetupPath, bytes); }

    // Runs the wizard through an install of `package`, the demo package, and expects what the
    // three-file package gives: its windows, bars and boxes, its files and its config.txt.
    void expectDemoInstalled(const Package& package)
    {
        const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

        EXPECT_EQ(session.status, 0);
        EXPECT_THAT(session.transcript, ::testing::ElementsAreArray(demoStartup() + ReachingTheProgressWindow +
                                                                    DemoCopyProgress + closingBoxes()));
        EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.bytesOf(1));
        EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.bytesOf(2));
        EXPECT_EQ(readFile(InstallFolder + "config.txt"), package.configText());
    }
};

}  // namespace scenario

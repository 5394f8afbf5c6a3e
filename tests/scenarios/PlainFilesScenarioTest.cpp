#include "ScenarioTest.h"

#include <sys/stat.h>

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

// A FIFO in place of a package file would keep the installer waiting for a writer forever; it
// meets it as a file it may not open, as Windows would a name that is no file on a disk.
class PlainFilesScenario : public ScenarioTest {
protected:
    void replaceByFifo(const std::string& windowsPath)
    {
        std::filesystem::remove(hostPath(windowsPath));
        ASSERT_EQ(mkfifo(hostPath(windowsPath).c_str(), 0666), 0);
    }
};

TEST_F(PlainFilesScenario, AConfigurationThatIsAFifoIsACorruptedPackage)
{
    writePackage(demoPackage());
    replaceByFifo("C:\\pkg\\config.txt");

    const Session session = run({"ok", "ok"});

    ASSERT_FALSE(session.transcript.empty());
    EXPECT_EQ(session.transcript.front(), info("Config.txt is corrupted . Please use a good copy of this package "));
    EXPECT_EQ(session.transcript.back(), "idle Formx");
}

TEST_F(PlainFilesScenario, ADataFileThatIsAFifoStopsTheRunAtStart)
{
    writePackage(demoPackage());
    replaceByFifo("C:\\pkg\\installdat.dat");

    const Session session = run({"click Formx.Go", "ok"});

    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(Lines{"> click Formx.Go", error("File access denied."), "> ok", "idle Formx"}));
}

}  // namespace
}  // namespace scenario

// The install run as an engine, with a host that records what the user would have seen, on a
// simulated machine. The windows' side of the same run is the scenario tests' business.
#include "CaseName.h"
#include "HostTempFolder.h"
#include "install/InstallRun.h"
#include "install/ProgramsFolderKey.h"
#include "install/RunHost.h"
#include "install/SilentProgress.h"
#include "package/FolderPackage.h"
#include "package/PackageDescription.h"
#include "platform/sim/SimPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <exception>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAreArray;

// Where the user of a run leaves: nowhere, at one of the two questions, or during the copy
// once this many bytes are copied.
struct Leaving {
    bool atAgreement = false;
    bool atDirectory = false;
    std::optional<std::int64_t> afterBytes;
};

// A progress display whose user leaves once enough is copied.
class LeavingProgress : public install::SilentProgress {
public:
    explicit LeavingProgress(std::optional<std::int64_t> afterBytes) : afterBytes_(afterBytes) {}
    install::Answer keepAlive(std::int64_t copiedBytes) override
    {
        return afterBytes_ && copiedBytes >= *afterBytes_ ? install::Answer::Leave : install::Answer::GoOn;
    }

private:
    std::optional<std::int64_t> afterBytes_;
};

// Answers every step as a user who takes what is offered, unless told where to leave, and
// writes down each step.
class RecordingHost : public install::RunHost {
public:
    RecordingHost(install::InstallTarget target, Leaving leaving)
        : target_(std::move(target)), leaving_(leaving), progress_(leaving.afterBytes)
    {
    }

    install::Answer agree() override
    {
        steps.push_back("agree");
        return leaving_.atAgreement ? install::Answer::Leave : install::Answer::GoOn;
    }
    std::optional<install::InstallTarget> chooseDirectory() override
    {
        steps.push_back("choose");
        if (leaving_.atDirectory)
            return std::nullopt;
        return target_;
    }
    // These runs are never for a current user who may turn to all users.
    std::optional<int> offerAllUsers(const std::string&) override
    {
        steps.push_back("offer");
        throw std::logic_error("no all-users offer expected");
    }
    install::ProgressView& showProgress() override
    {
        steps.push_back("progress");
        return progress_;
    }
    void inform(const std::string& text) override { steps.push_back("inform " + text); }
    // Nothing else runs on the machine of these tests.
    install::InUseAnswer askAboutFilesInUse(const platform::FilesInUse&) override
    {
        steps.push_back("files in use");
        return install::InUseAnswer::Leave;
    }
    void note(const std::string& line) override { steps.push_back("note " + line); }

    std::vector<std::string> steps;

private:
    install::InstallTarget target_;
    Leaving leaving_;
    LeavingProgress progress_;
};

// The outcome as the last step: its ending, and for an error its message and stage.
std::string outcomeStep(const install::InstallOutcome& outcome)
{
    using Ending = install::InstallOutcome::Ending;
    switch (outcome.ending) {
    case Ending::Installed: return "installed";
    case Ending::LeftBeforeCopy: return "left before the copy";
    case Ending::LeftDuringCopy: return "left during the copy";
    case Ending::HandedOver: return "handed over, exit code " + std::to_string(outcome.exitCode);
    case Ending::Failed: break;
    }
    const char* const stages[] = {"starting", "choosing", "copying", "finished"};
    try {
        std::rethrow_exception(outcome.error);
    } catch (const std::exception& error) {
        return std::string("error ") + error.what() + " while " + stages[static_cast<int>(outcome.stage)];
    }
}

const std::vector<std::string> ClosingSteps{
    "inform Demo can be found on your startbar under Demo Group . ",
    "inform Demo has been successfully created ! ",
    "installed",
};

// Drive C with the package in C:\pkg, a Programs folder and a folder to install under.
class InstallRunTest : public ::testing::Test {
public:
    InstallRunTest()
    {
        host_.folder("c/pkg");
        host_.folder("c/Programs");
        host_.folder("c/Apps");
        settings_.drives['C'].hostFolder = host_.path().string() + "/c";
        settings_.currentDirectory = "C:\\";
        settings_.registry.push_back(
            {install::ExplorerKey, install::ShellFoldersKey, install::ProgramsValue, std::string("C:\\Programs")});
    }

    // Lines of a package with two files, "a.txt" (1,500 bytes) and "b.txt" (3), and a shortcut.
    std::vector<std::string> lines{"Demo", "Demo\\", "",      "Demo Group", "a.txt", "",
                                   "",     "2",      "a.txt", "1500",       "b.txt", "3"};
    std::string data = std::string(1500, 'a') + "bbb";
    bool dataFileThere = true;

    std::vector<std::string> run(install::InstallTarget target = {'c', "C:\\Apps"}, Leaving leaving = {})
    {
        write("c/pkg/config.txt", joined());
        if (dataFileThere)
            write("c/pkg/installdat.dat", data);
        platform::sim::SimPlatform platform(settings_);
        const package::FolderPackage source("C:\\pkg");
        const package::PackageDescription package = source.describe(platform);
        RecordingHost host(std::move(target), leaving);
        host.steps.push_back(outcomeStep(install::runInstall(platform, package, source, host)));
        return host.steps;
    }

    bool exists(const std::string& relative) const { return std::filesystem::exists(host_.path() / relative); }
    void makeFolder(const std::string& relative) const { host_.folder(relative); }
    // The files and folders below the host folder `relative`, at any depth.
    std::ptrdiff_t entriesBelow(const std::string& relative) const
    {
        return std::distance(std::filesystem::recursive_directory_iterator(host_.path() / relative),
                             std::filesystem::recursive_directory_iterator());
    }
    std::string read(const std::string& relative) const
    {
        std::ifstream file(host_.path() / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

private:
    std::string joined() const
    {
        std::string text;
        for (const auto& line : lines)
            text += line + "\r\n";
        return text;
    }
    void write(const std::string& relative, const std::string& bytes) const
    {
        std::ofstream(host_.path() / relative, std::ios::binary) << bytes;
    }

    HostTempFolder host_{"engine"};
    platform::sim::SimSettings settings_;
};

TEST_F(InstallRunTest, WholeRunAsksInOrderThenCopiesLinksSavesAndSaysGoodbye)
{
    std::vector<std::string> expected{"agree", "choose", "progress"};
    expected.insert(expected.end(), ClosingSteps.begin(), ClosingSteps.end());
    EXPECT_THAT(run(), ElementsAreArray(expected));
    EXPECT_EQ(read("c/Apps/Demo/a.txt"), std::string(1500, 'a'));
    EXPECT_EQ(read("c/Apps/Demo/b.txt"), "bbb");
    EXPECT_TRUE(exists("c/Programs/Demo Group/a.lnk"));
    EXPECT_EQ(read("c/Apps/Demo/config.txt"), read("c/pkg/config.txt"));
}

TEST_F(InstallRunTest, RootWithTheSelectorsOwnLetterIsAnnouncedBeforeTheProgress)
{
    const auto steps = run({'c', "c:\\"});
    ASSERT_GE(steps.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(steps.begin(), steps.begin() + 4),
                ElementsAreArray({"agree", "choose", "inform kkk", "progress"}));
    EXPECT_TRUE(exists("c/Demo/a.txt"));
}

// Each refusal stops the run at its own stage: the steps taken before it happen, none after,
// and what was written before it stays.
struct Refusal {
    const char* what;
    std::function<void(InstallRunTest&)> damage;
    std::vector<std::string> stepsBefore;
    const char* message;
    const char* stage;
    bool folderMade;
    bool firstFileWritten;
};

class InstallRunRefusalTest : public InstallRunTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(InstallRunRefusalTest, StopsAtItsStageAndLeavesWhatWasDone)
{
    const Refusal& refusal = GetParam();
    refusal.damage(*this);

    auto expected = refusal.stepsBefore;
    expected.push_back(std::string("error ") + refusal.message + " while " + refusal.stage);
    EXPECT_THAT(run(), ElementsAreArray(expected));
    EXPECT_EQ(exists("c/Apps/Demo"), refusal.folderMade);
    EXPECT_EQ(exists("c/Apps/Demo/a.txt"), refusal.firstFileWritten);
    EXPECT_FALSE(exists("c/Apps/Demo/config.txt"));
}

const std::vector<std::string> UpToProgress{"agree", "choose", "progress"};

INSTANTIATE_TEST_SUITE_P(
    EachStage, InstallRunRefusalTest,
    ::testing::Values(Refusal{"data file missing",
                              [](InstallRunTest& t) { t.dataFileThere = false; },
                              {},
                              "File not found",
                              "starting",
                              false,
                              false},
                      Refusal{"install folder escapes",
                              [](InstallRunTest& t) { t.lines[1] = "..\\"; },
                              {"agree", "choose"},
                              "Invalid filename",
                              "choosing",
                              false,
                              false},
                      // Every packed file's path is measured before the install folder is made.
                      Refusal{"file count not a number",
                              [](InstallRunTest& t) { t.lines[7] = "two"; },
                              {"agree", "choose"},
                              "'two' is not a valid integer value",
                              "choosing",
                              false,
                              false},
                      Refusal{"data file short", [](InstallRunTest& t) { t.data.pop_back(); }, UpToProgress,
                              "Read beyond end of file", "copying", true, true},
                      // The whole table is checked before the install folder is made.
                      Refusal{"file name escapes",
                              [](InstallRunTest& t) { t.lines[10] = "..\\b.txt"; },
                              {"agree", "choose"},
                              "config.txt of Demo is damaged: line 11 names '..\\b.txt', which is no path inside the "
                              "install folder. Please obtain the package again.",
                              "choosing",
                              false,
                              false},
                      Refusal{"shortcut group escapes", [](InstallRunTest& t) { t.lines[3] = "..\\Up"; }, UpToProgress,
                              "Invalid filename", "copying", true, true}),
    CaseName());

// A user who leaves ends the run at once: nothing after that step happens, what was written
// stays, and the file being copied is removed.
struct Departure {
    const char* what;
    Leaving leaving;
    std::vector<std::string> steps;
    bool folderMade;
    bool firstFileWritten;
};

class InstallRunLeavingTest : public InstallRunTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(InstallRunLeavingTest, EndsTheRunWhereTheUserLeft)
{
    const Departure& departure = GetParam();

    EXPECT_THAT(run({'c', "C:\\Apps"}, departure.leaving), ElementsAreArray(departure.steps));
    EXPECT_EQ(exists("c/Apps/Demo"), departure.folderMade);
    EXPECT_EQ(exists("c/Apps/Demo/a.txt"), departure.firstFileWritten);
    EXPECT_FALSE(exists("c/Apps/Demo/b.txt"));
    EXPECT_FALSE(exists("c/Apps/Demo/config.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    EachQuestion, InstallRunLeavingTest,
    ::testing::Values(
        Departure{"agreement", {true, false, std::nullopt}, {"agree", "left before the copy"}, false, false},
        Departure{"directory", {false, true, std::nullopt}, {"agree", "choose", "left before the copy"}, false, false},
        Departure{
            "first file", {false, false, 1024}, {"agree", "choose", "progress", "left during the copy"}, true, false},
        Departure{
            "second file", {false, false, 1500}, {"agree", "choose", "progress", "left during the copy"}, true, true}),
    CaseName());

// A package whose paths would be too long under the chosen directory is refused before anything
// is written, with the error that the run would have stopped at, naming the first such path in
// the order in which the run makes them. "C:\Apps\Demo\" takes 13 of a file's 259 characters
// and "C:\Programs\Demo Group\" 23.
struct TooLong {
    const char* what;
    std::function<void(InstallRunTest&)> lengthen;
    // The Windows path that the refusal names; none for a package that fits.
    std::optional<std::string> path;
};

class InstallRunPathLengthTest : public InstallRunTest, public ::testing::WithParamInterface<TooLong> {};

TEST_P(InstallRunPathLengthTest, RefusesAPackageWhosePathsWouldBeTooLongBeforeWritingAnything)
{
    const TooLong& tooLong = GetParam();
    makeFolder("c/Apps/Ready");
    tooLong.lengthen(*this);
    const std::ptrdiff_t before = entriesBelow("c");

    const auto steps = run();

    if (!tooLong.path) {
        EXPECT_EQ(steps.back(), "installed");
        return;
    }
    EXPECT_THAT(steps, ElementsAreArray({std::string("agree"), std::string("choose"),
                                         "error I/O error 206: the path " + *tooLong.path + " is too long while choosing"}));
    // The package's own two files are written by the test's run, the rest by nobody.
    EXPECT_EQ(entriesBelow("c"), before + 2);
}

INSTANTIATE_TEST_SUITE_P(
    EachPath, InstallRunPathLengthTest,
    ::testing::Values(
        TooLong{"new install folder at its limit",
                [](InstallRunTest& t) { t.lines[1] = std::string(238, 'f') + "\\"; }, std::nullopt},
        TooLong{"files, group folder and shortcut at their limits",
                [](InstallRunTest& t) {
                    t.lines[3] = std::string(234, 'g');
                    t.lines[8] = std::string(246, 'a');
                    t.lines[10] = std::string(246, 'b');
                },
                std::nullopt},
        TooLong{"new install folder",
                [](InstallRunTest& t) { t.lines[1] = std::string(239, 'f') + "\\"; },
                "C:\\Apps\\" + std::string(239, 'f') + "\\"},
        TooLong{"second file", [](InstallRunTest& t) { t.lines[10] = std::string(247, 'b'); },
                "C:\\Apps\\Demo\\" + std::string(247, 'b')},
        TooLong{"new group folder", [](InstallRunTest& t) { t.lines[3] = std::string(235, 'g'); },
                "C:\\Programs\\" + std::string(235, 'g') + "\\"},
        TooLong{"shortcut",
                [](InstallRunTest& t) {
                    t.lines[8] = std::string(237, 'a') + ".txt";
                    t.lines[4] = t.lines[8];
                },
                "C:\\Programs\\Demo Group\\" + std::string(237, 'a') + ".lnk"},
        // A folder that is there already is not made, so only the paths in it count.
        TooLong{"saved list in an existing folder",
                [](InstallRunTest& t) {
                    t.makeFolder("c/Apps/" + std::string(245, 'f'));
                    t.lines[1] = std::string(245, 'f') + "\\";
                },
                "C:\\Apps\\" + std::string(245, 'f') + "\\config.txt"}),
    CaseName());

}  // namespace

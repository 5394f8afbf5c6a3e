#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

class CopyScenario : public ScenarioTest {
protected:
    // The bars and status lines while the files are copied, up to the first box.
    static Lines copyLines(const Session& session)
    {
        const Lines shown = after(session.transcript, "show Gaugeform");
        Lines lines;
        for (const std::string& line : shown) {
            if (line.rfind("box ", 0) == 0)
                break;
            lines.push_back(line);
        }
        return lines;
    }

    static Lines positions(const Lines& lines, const std::string& bar)
    {
        Lines result;
        const std::string prefix = "progress Gaugeform." + bar + " ";
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0)
                result.push_back(line.substr(prefix.size()));
        return result;
    }

    static Lines oneToHundred()
    {
        Lines numbers;
        for (int n = 1; n <= 100; ++n)
            numbers.push_back(std::to_string(n));
        return numbers;
    }
};

struct CopyCase {
    std::vector<PackedFile> files;
    Lines bars;
};

class FileTableCopy : public CopyScenario, public ::testing::WithParamInterface<CopyCase> {};

// Bytes after the last file are there to show that they are never read.
TEST_P(FileTableCopy, CutsEachFileOutOfTheDataFileWithTheBarsMoving)
{
    Package package = makePackage(GetParam().files);
    package.data += "trailing bytes";
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(copyLines(session), ElementsAreArray(GetParam().bars));
    EXPECT_EQ(session.transcript.back(), "exit 0");
    for (std::size_t file = 1; file <= GetParam().files.size(); ++file)
        EXPECT_EQ(readFile(InstallFolder + GetParam().files[file - 1].name), package.bytesOf(file)) << "file " << file;
}

INSTANTIATE_TEST_SUITE_P(
    CopyScenario, FileTableCopy,
    ::testing::Values(CopyCase{{{"short.bin", 1023}},
                               {"progress Gaugeform.Progress 100", "text Gaugeform.Working highspeed"}},
                      CopyCase{{{"block.bin", 1024}},
                               {"progress Gaugeform.Progress 100", "text Gaugeform.Working highspeed",
                                "progress Gaugeform.ProgressBar 100"}},
                      CopyCase{{{"three.bin", 3072}},
                               {"progress Gaugeform.Progress 100", "text Gaugeform.Working highspeed",
                                "progress Gaugeform.ProgressBar 33", "progress Gaugeform.ProgressBar 66",
                                "progress Gaugeform.ProgressBar 100"}},
                      CopyCase{{{"a.bin", 1024}, {"b.bin", 1024}, {"c.bin", 1024}},
                               {"progress Gaugeform.Progress 33", "text Gaugeform.Working highspeed",
                                "progress Gaugeform.ProgressBar 100", "progress Gaugeform.Progress 66",
                                "progress Gaugeform.Progress 100"}},
                      CopyCase{{{"big.bin", 1500}, {"small.bin", 1023}},
                               {"progress Gaugeform.Progress 50", "text Gaugeform.Working highspeed",
                                "progress Gaugeform.ProgressBar 100", "progress Gaugeform.Progress 100"}},
                      CopyCase{{{"zero.bin", 0}, {"negative.bin", -5}, {"ten.bin", 10}},
                               {"progress Gaugeform.Progress 33", "text Gaugeform.Working highspeed",
                                "progress Gaugeform.Progress 66", "progress Gaugeform.Progress 100"}}));

TEST_F(CopyScenario, TheFileBarPassesEveryPercentForAFileOfOverAHundredBlocks)
{
    writePackage(makePackage({{"large.bin", 250 * 1024 + 7}}));

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(positions(copyLines(session), "ProgressBar"), ElementsAreArray(oneToHundred()));
}

TEST_F(CopyScenario, TheOverallBarPassesEveryPercentForOverAHundredFiles)
{
    std::vector<PackedFile> files;
    for (int file = 1; file <= 150; ++file)
        files.push_back({"file" + std::to_string(file) + ".bin", file});
    writePackage(makePackage(files));

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(positions(copyLines(session), "Progress"), ElementsAreArray(oneToHundred()));
    EXPECT_EQ(session.transcript.back(), "exit 0");
}

struct ShortDataCase {
    std::vector<PackedFile> files;
};

class ShortDataFile : public CopyScenario, public ::testing::WithParamInterface<ShortDataCase> {};

// The file that the data runs out in is not left at all, whether it stops in a block or in the
// single bytes after the last one: no part of it can pass for the whole. The files before it stay.
TEST_P(ShortDataFile, StopsInTheLastFileWithReadBeyondEndOfFile)
{
    Package package = makePackage(GetParam().files);
    package.data.pop_back();
    writePackage(package);
    const std::size_t last = GetParam().files.size();

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"),
                ElementsAreArray(copyLines(session) + Lines{
                                                          error("Read beyond end of file."),
                                                          "> ok",
                                                          "idle Formx",
                                                      }));
    std::set<std::string> complete{InstallFolder.substr(0, InstallFolder.size() - 1)};
    for (std::size_t file = 1; file < last; ++file) {
        complete.insert(InstallFolder + GetParam().files[file - 1].name);
        EXPECT_EQ(readFile(InstallFolder + GetParam().files[file - 1].name), package.bytesOf(file));
    }
    EXPECT_EQ(entriesUnder(InstallFolder.substr(0, InstallFolder.size() - 1)), complete);
}

INSTANTIATE_TEST_SUITE_P(CopyScenario, ShortDataFile,
                         ::testing::Values(ShortDataCase{{{"demo.exe", 1500}, {"readme.txt", 2048}}},
                                           ShortDataCase{{{"demo.exe", 1500}, {"readme.txt", 2050}}},
                                           ShortDataCase{{{"one.bin", 1023}}},
                                           ShortDataCase{{{"one.bin", 1024}}}));

struct FullDiskCase {
    std::uint64_t writableBytes;
    bool shortcuts;
    std::string message;
    bool readmeWhole;  // or not there at all
};

class FullDisk : public CopyScenario, public ::testing::WithParamInterface<FullDiskCase> {};

// The file that the disk ran full in is not left, nor anything under another name: the files
// before it stay whole, and config.txt, the record, is there whole or not at all.
TEST_P(FullDisk, StopsTheRunWhereTheDiskRanFull)
{
    Package package = demoPackage();
    if (!GetParam().shortcuts) {
        package.line(4).clear();
        package.line(5).clear();
    }
    writePackage(package);
    settings.drives['C'].writeLimit = GetParam().writableBytes;

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"),
                ElementsAreArray(copyLines(session) + Lines{
                                                          error(GetParam().message),
                                                          "> ok",
                                                          "idle Formx",
                                                      }));
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.data.substr(0, 1500));
    std::set<std::string> entries{InstallFolder.substr(0, InstallFolder.size() - 1), InstallFolder + "demo.exe"};
    if (GetParam().readmeWhole) {
        EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.data.substr(1500, 2048));
        entries.insert(InstallFolder + "readme.txt");
    }
    EXPECT_EQ(entriesUnder(InstallFolder.substr(0, InstallFolder.size() - 1)), entries);
}

INSTANTIATE_TEST_SUITE_P(CopyScenario, FullDisk,
                         ::testing::Values(FullDiskCase{2000, false, "Disk full.", false},
                                           FullDiskCase{1500 + 1024, false, "Disk full.", false},
                                           FullDiskCase{3548, false, "Disk full.", true},
                                           FullDiskCase{3548, true, "I/O error 112.", true}));

}  // namespace
}  // namespace scenario

#include "CompressedData.h"
#include "SingleFileScenario.h"
#include "SyntheticProgram.h"
#include "package/LzmaBlocks.h"
#include "package/PackageHeader.h"

#include <filesystem>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr std::uint64_t FiveGibibytes = std::uint64_t{5} << 30;

// A UTF-8 package of one file of 5 GiB, "disk.img", whose bytes are zeros; the test supplies them.
Package fiveGibibytesOfZeros()
{
    Package package = makePackage({});
    package.line(7) = "1";
    package.line(8) = "disk.img";
    package.line(9) = std::to_string(FiveGibibytes);
    package.line(10) = "#taviro-utf8";
    return package;
}

// The package with its data a hole on the host that reads as zeros.
class LargeFile : public ScenarioTest {
protected:
    LargeFile()
    {
        settings.drives['C'].freeSpace = 6 * (std::uint64_t{1} << 30);
        writePackage(fiveGibibytesOfZeros());
        std::filesystem::resize_file(hostPath("C:\\pkg\\installdat.dat"), FiveGibibytes);
    }
};

// The bars' arithmetic holds past 4 GiB: the file bar goes through every percent once, and the
// copy takes input at its last block, 5,368,708,096 bytes in.
TEST_F(LargeFile, MovesBothBarsThroughToTheEnd)
{
    const Session session = run(GoAgreeContinue + Lines{"after 5368708096 click Gaugeform.Cancel", "no", "ok", "ok"});

    Lines fileBar;
    for (const std::string& line : session.transcript)
        if (line.rfind("progress Gaugeform.ProgressBar ", 0) == 0)
            fileBar.push_back(line);
    Lines everyPercent;
    for (int percent = 1; percent <= 100; ++percent)
        everyPercent.push_back("progress Gaugeform.ProgressBar " + std::to_string(percent));
    EXPECT_THAT(fileBar, ElementsAreArray(everyPercent));
    EXPECT_THAT(between(session.transcript, "progress Gaugeform.ProgressBar 99", "progress Gaugeform.ProgressBar 100"),
                ElementsAre("progress Gaugeform.ProgressBar 99", "> after 5368708096 click Gaugeform.Cancel",
                            "box confirm [Confirm] The installation is incomplete . Are you sure you wish to exit ?",
                            "> no"));
    EXPECT_EQ(std::filesystem::file_size(hostPath(InstallFolder + "disk.img")), FiveGibibytes);
    EXPECT_EQ(session.transcript.back(), "exit 0");
}

// An 8-bit package keeps the 32-bit integer syntax: the same size line is no integer there.
TEST_F(LargeFile, IsNoIntegerInAn8BitPackage)
{
    Package package = makePackage({});
    package.line(7) = "1";
    package.line(8) = "disk.img";
    package.line(9) = std::to_string(FiveGibibytes);
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(session.transcript, Contains(error("'5368709120' is not a valid integer value.")));
    EXPECT_FALSE(exists(InstallFolder + "disk.img"));
}

// The package carried by a single-file setup, its data compressed in blocks of 16 MiB, as
// mkpackage makes them: one block of zeros encoded once stands for all 320, so that the setup
// is made in a moment.
class CompressedLargeFile : public SingleFileScenario {
protected:
    static constexpr std::uint32_t BlockBytes = 16u << 20;

    CompressedLargeFile()
    {
        settings.drives['C'].freeSpace = 6 * (std::uint64_t{1} << 30);
        const std::string oneBlock = synthetic::compressedData(std::string(BlockBytes, '\0'), BlockBytes);
        package::LzmaBlocks blocks = package::LzmaBlocks::decodePreamble(oneBlock);
        blocks.decodedLength = FiveGibibytes;
        std::string data = blocks.encodePreamble();
        for (std::uint64_t decoded = 0; decoded < FiveGibibytes; decoded += BlockBytes)
            data += oneBlock.substr(package::LzmaBlocks::PreambleBytes);

        const std::string config = fiveGibibytesOfZeros().configText();
        package::PackageHeader header;
        header.version = package::PackageHeader::CompressedVersion;
        header.configLength = static_cast<std::uint32_t>(config.size());
        header.dataLength = data.size();
        writeSetup(synthetic::program() + header.encode() + config + data);
    }
};

// Decoding streams past 4 GiB: the whole file is written, and both bars reach their end.
TEST_F(CompressedLargeFile, DecodesAllFiveGibibytesIntoTheFile)
{
    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(session.transcript, Contains("progress Gaugeform.ProgressBar 100"));
    EXPECT_THAT(session.transcript, Contains("progress Gaugeform.Progress 100"));
    EXPECT_EQ(std::filesystem::file_size(hostPath(InstallFolder + "disk.img")), FiveGibibytes);
}

}  // namespace
}  // namespace scenario

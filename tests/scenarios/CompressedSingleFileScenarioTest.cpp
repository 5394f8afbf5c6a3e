// A single-file setup that carries installdat.dat compressed installs as the stored one does, and
// refuses compressed data that does not hold together: before anything is written with exit
// code 1, during the copy with exit code 4, never leaving the file it was writing.
#include "CompressedData.h"
#include "SingleFileScenario.h"
#include "SyntheticProgram.h"
#include "package/LittleEndian.h"
#include "package/LzmaBlocks.h"
#include "package/ChecksumList.h"
#include "package/PackageHeader.h"
#include "platform/sim/OpenSslSha256.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string Damaged = "This setup file is damaged. Please download it again.";
// Small blocks, so that the demo's 3,548 bytes make four of them: the third lies in readme.txt.
constexpr std::uint32_t BlockBytes = 1024;

std::string compressed(const std::string& data)
{
    return synthetic::compressedData(data, BlockBytes);
}

// Where block `number` (from 1) of compressed data starts: its header.
std::size_t blockAt(const std::string& data, int number)
{
    std::size_t at = package::LzmaBlocks::PreambleBytes;
    for (int block = 1; block < number; ++block)
        at += package::LzmaBlocks::BlockHeaderBytes + static_cast<std::size_t>(package::littleEndian(data, at, 4));
    return at;
}

std::string compressedSetup(const std::string& config, const std::string& data)
{
    package::PackageHeader header;
    header.version = package::PackageHeader::CompressedVersion;
    header.configLength = static_cast<std::uint32_t>(config.size());
    header.dataLength = data.size();
    return synthetic::program() + header.encode() + config + data;
}

class CompressedSingleFileScenario : public SingleFileScenario {
protected:
    CompressedSingleFileScenario() { addChecksumList(package); }

    void writeCompressed(const std::string& data) { writeSetup(compressedSetup(package.configText(), data)); }

    Package package = demoPackage();
};

TEST_F(CompressedSingleFileScenario, InstallsAsTheStoredOneWithTheSameWindowsAndBars)
{
    writeCompressed(compressed(package.data));

    expectDemoInstalled(package);
}

// The publisher's licence follows the files in the decoded data: it is reached past the files'
// blocks, shown, and the files install as without it.
TEST_F(CompressedSingleFileScenario, CarriesThePublishersLicenceAfterTheFiles)
{
    const std::string license = "Terms of the publisher\r\n";
    platform::sim::OpenSslSha256 hash;
    hash.update(license.data(), license.size());
    package = demoPackage();
    package.lines.push_back("#taviro-utf8");
    package.lines.push_back("#taviro-license " + std::to_string(license.size()) + " " +
                            package::hexDigest(hash.finish()));
    addChecksumList(package);
    writeCompressed(compressed(package.data + license));

    const Session shown = run({"click Formx.Go", "dump ULAform.Agreement"});
    EXPECT_THAT(shown.transcript,
                ::testing::Contains("ULAform.Agreement =  End User Agreement for :-\\nDemo Writer\\nTerms of the "
                                    "publisher\\n"));
    const Session installed = run(GoAgreeContinue + Lines{"ok", "ok"});
    EXPECT_EQ(installed.status, 0);
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.bytesOf(2));
}

// Cancel comes between two blocks of decoded bytes, as for stored data, while blocks are being
// decoded ahead: "Yes" leaves the complete file and removes the one being written.
TEST_F(CompressedSingleFileScenario, CancelDuringTheCopyLeavesTheCompleteFilesOnly)
{
    package = makePackage({{"first.bin", 1500}, {"second.bin", 300 * 1024}, {"third.bin", 2048}});
    addChecksumList(package);
    writeCompressed(compressed(package.data));

    const Session session = run(GoAgreeContinue + Lines{"after 200000 click Gaugeform.Cancel", "yes"});

    EXPECT_EQ(session.transcript.back(), "exit 0");
    EXPECT_EQ(readFile(InstallFolder + "first.bin"), package.bytesOf(1));
    EXPECT_FALSE(exists(InstallFolder + "second.bin"));
    EXPECT_FALSE(exists(InstallFolder + "third.bin"));
}

// Found when the data is opened, before any window: nothing is made.
TEST_F(CompressedSingleFileScenario, DamageFoundBeforeTheCopyEndsWithExitCodeOneCreatingNothing)
{
    const std::string good = compressed(package.data);
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"a dictionary of 4 GiB", good.substr(0, 13) + std::string(4, '\xff') + good.substr(17)},
        {"a decoded total short of the table", [&] {
             std::string data = compressed(package.data.substr(0, package.data.size() - 1));
             return data;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeCompressed(c.data);
        std::set<std::string> before = allEntries();

        const Session session = runWith("/VERYSILENT /LOG=C:\\setup.log");

        EXPECT_THAT(session.transcript, ElementsAre("exit 1"));
        const std::string log = readFile("C:\\setup.log");
        EXPECT_THAT(log, HasSubstr("Error: " + Damaged + "\r\n"));
        before.insert("C:\\setup.log");
        EXPECT_EQ(allEntries(), before);
    }
}

// The installer reads ahead of the file it writes, so damage may show while an earlier file is
// written: whichever file it is goes, those before it stay.
TEST_F(CompressedSingleFileScenario, DamageFoundDuringTheCopyRemovesTheFileBeingWritten)
{
    std::string data = compressed(package.data);
    data[blockAt(data, 3) + package::LzmaBlocks::BlockHeaderBytes + 20] ^= 0x40;
    writeCompressed(data);

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"), ::testing::Contains(error(Damaged)));
    EXPECT_EQ(session.transcript.back(), "idle Formx");
    EXPECT_FALSE(exists(InstallFolder + "demo.exe"));
    EXPECT_FALSE(exists(InstallFolder + "readme.txt"));
}

TEST_F(CompressedSingleFileScenario, DamageFoundDuringTheCopyEndsWithExitCodeFour)
{
    // Three times what the installer reads ahead at once, so that it has the first file whole
    // before it reads the second.
    package = makePackage({{"big.bin", 3 * 128 * 1024}, {"readme.txt", 2048}});
    addChecksumList(package);
    std::string data = compressed(package.data);
    data[blockAt(data, 386) + package::LzmaBlocks::BlockHeaderBytes + 20] ^= 0x40;
    writeCompressed(data);

    const Session session = runWith("/VERYSILENT /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    const std::string log = readFile("C:\\setup.log");
    EXPECT_THAT(log, HasSubstr("Error: " + Damaged + "\r\n"));
    EXPECT_EQ(readFile(InstallFolder + "big.bin"), package.bytesOf(1));
    EXPECT_FALSE(exists(InstallFolder + "readme.txt"));
}

}  // namespace
}  // namespace scenario

#include "PackageWriter.h"
#include "Refusal.h"
#include "SyntheticProgram.h"
#include "ToolFixture.h"

#include <algorithm>
#include <cerrno>
#include <set>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;
using mkpackage::FolderReplacement;

const std::map<std::string, std::string> EarlierPackage{{"config.txt", "old table"}, {"installdat.dat", "old data"}};

const FolderReplacement::Call systemRename = FolderReplacement::SystemCalls::system().rename;
const FolderReplacement::Call systemLink = FolderReplacement::SystemCalls::system().link;

// A package of one file, "new.txt", written by the tool's own writer with `rename` and `link`
// for the system's, so that a test can make any step fail.
class Replacement : public ToolTest {
protected:
    Replacement()
    {
        addSource("new.txt", "new data");
        for (const auto& [name, content] : EarlierPackage)
            writeFile(path("out") / name, content);
    }

    std::string writeNewPackage(const FolderReplacement::Call& rename, const FolderReplacement::Call& link = systemLink)
    {
        mkpackage::PackagePlan plan;
        plan.contents.programName = "New";
        plan.contents.files = {{"new.txt", 8}};
        plan.files = {{"new.txt", path("src/new.txt"), 8}};
        try {
            report = mkpackage::writePackage(plan, path("out"), std::nullopt, {rename, link});
        } catch (const mkpackage::Refusal& refusal) {
            return refusal.reasons().at(0);
        }
        return "";
    }

    mkpackage::WriteReport report;
};

// The system's rename, but failing with EIO for every move of a new file onto one of `failing`.
FolderReplacement::Call failingOnto(std::set<std::string> failing)
{
    return [failing](const fs::path& from, const fs::path& to) {
        const bool newFile = from.extension() == ".new";
        return newFile && failing.count(to.filename().string()) ? EIO : systemRename(from, to);
    };
}

TEST_F(Replacement, ReplacesThePairAndLeavesNothingElse)
{
    EXPECT_EQ(writeNewPackage(systemRename), "");
    EXPECT_EQ(snapshot(path("out")),
              (std::map<std::string, std::string>{
                  // The table, the UTF-8 marker, then the checksum list: "#taviro-sha256-v1" and
                  // SHA-256("new data").
                  {"config.txt", "New\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\r\nnew.txt\r\n8\r\n#taviro-utf8\r\n#taviro-sha256-v1\r\n"
                                 "d5b7f828235a92d3d280fa08f3ddb9e5b6947123b44091c92db7594aa1408614\r\n"},
                  {"installdat.dat", "new data"}}));
}

// config.txt goes in last; when it cannot, the data file that already went in is taken back.
TEST_F(Replacement, FailureOfTheSecondStepLeavesTheEarlierPairWhole)
{
    const std::string reason = writeNewPackage(failingOnto({"config.txt"}));

    EXPECT_NE(reason.find("cannot write '" + text("out/config.txt") + "'"), std::string::npos) << reason;
    EXPECT_NE(reason.find("the earlier package in OUT_DIR is as it was"), std::string::npos) << reason;
    EXPECT_EQ(snapshot(path("out")), EarlierPackage);
}

TEST_F(Replacement, FailureOfTheFirstStepReplacesNothing)
{
    const std::string reason = writeNewPackage(failingOnto({"installdat.dat"}));

    EXPECT_NE(reason.find("as it was"), std::string::npos) << reason;
    EXPECT_EQ(snapshot(path("out")), EarlierPackage);
}

// When even the way back fails, the refusal says which file is new and where the old one is.
TEST_F(Replacement, FailedUndoSaysWhatTheFolderHolds)
{
    int renames = 0;
    const std::string reason = writeNewPackage(
        [&renames](const fs::path& from, const fs::path& to) { return ++renames == 1 ? systemRename(from, to) : EIO; });

    const auto now = snapshot(path("out"));
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now.at("installdat.dat"), "new data");
    EXPECT_EQ(now.at("config.txt"), "old table");
    const auto kept =
        std::find_if(now.begin(), now.end(), [](const auto& entry) { return entry.second == "old data"; });
    ASSERT_NE(kept, now.end());
    EXPECT_NE(reason.find("'" + text("out/installdat.dat") + "' is the new one"), std::string::npos) << reason;
    EXPECT_NE(reason.find("the earlier one is '" + text("out/" + kept->first) + "'"), std::string::npos) << reason;
}

// FAT, exFAT and some network shares make no hard links; the earlier files are then renamed aside
// instead, with the same way back when a later step fails.
struct LinkError {
    const char* name;
    int error;
};

void PrintTo(const LinkError& error, std::ostream* out)
{
    *out << error.name;
}

class WithoutHardLinks : public Replacement, public testing::WithParamInterface<LinkError> {
protected:
    FolderReplacement::Call noLinks() const
    {
        return [error = GetParam().error](const fs::path&, const fs::path&) { return error; };
    }
};

TEST_P(WithoutHardLinks, ReplacesThePairByRenaming)
{
    EXPECT_EQ(writeNewPackage(systemRename, noLinks()), "");

    EXPECT_TRUE(report.keptByRenaming);
    const auto now = snapshot(path("out"));
    EXPECT_EQ(now.size(), 2u);
    EXPECT_EQ(now.at("installdat.dat"), "new data");
}

TEST_P(WithoutHardLinks, FailureOfTheSecondStepLeavesTheEarlierPairWhole)
{
    const std::string reason = writeNewPackage(failingOnto({"config.txt"}), noLinks());

    EXPECT_NE(reason.find("the earlier package in OUT_DIR is as it was"), std::string::npos) << reason;
    EXPECT_EQ(snapshot(path("out")), EarlierPackage);
}

INSTANTIATE_TEST_SUITE_P(Errors, WithoutHardLinks,
                         testing::Values(LinkError{"EPERM", EPERM}, LinkError{"EXDEV", EXDEV},
                                         LinkError{"ENOTSUP", ENOTSUP}, LinkError{"EMLINK", EMLINK}),
                         [](const testing::TestParamInfo<LinkError>& info) { return info.param.name; });

// A setup.exe that carries a package goes with the replacement, and comes back with the rest.
TEST_F(Replacement, SetupCarryingAPackageComesBackWhenTheReplacementFails)
{
    const std::string singleFile = synthetic::withPackage(synthetic::program(), "Old\r\n", "old");
    writeFile(path("out/setup.exe"), singleFile);

    const std::string reason = writeNewPackage(failingOnto({"config.txt"}));

    EXPECT_NE(reason.find("as it was"), std::string::npos) << reason;
    auto expected = EarlierPackage;
    expected["setup.exe"] = singleFile;
    EXPECT_EQ(snapshot(path("out")), expected);
}

// Links planted at every name a build used to write through, and at the package's own names,
// pointing out of OUT_DIR: the build writes none of their targets and replaces the links.
TEST_F(Replacement, NeverWritesThroughALinkPlantedInTheOutputFolder)
{
    writeFile(path("outside.txt"), "not to be touched");
    fs::remove(path("out/config.txt"));
    for (const char* name : {"config.txt", "installdat.dat.part", "config.txt.part", "setup.exe.part"})
        fs::create_symlink(path("outside.txt"), path("out") / name);

    ASSERT_EQ(buildPackage({"--name", "Demo", "--folder", "Demo"}).status, 0);

    EXPECT_EQ(readFile(path("outside.txt")), "not to be touched");
    EXPECT_FALSE(fs::is_symlink(path("out/config.txt")));
    EXPECT_EQ(readFile(path("out/installdat.dat")), "new data");
}

}  // namespace
}  // namespace mkpackage_test

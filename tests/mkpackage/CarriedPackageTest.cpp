// A setup.exe that carries a package of its own installs that package, whatever lies beside it:
// a two-file package folder must never hold one.
#include "SyntheticProgram.h"
#include "ToolFixture.h"

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> GoodOptions{"--name", "Demo Writer", "--folder", "DemoWriter"};

const std::string SingleFileSetup = synthetic::withPackage(synthetic::program(), "Old Product\r\n", "old data");
const std::string Carried = "carries a package of its own ('Old Product'), so it is a single-file setup";

struct CarryingSetup {
    const char* name;
    std::string bytes;
    const char* said;
};

void PrintTo(const CarryingSetup& setup, std::ostream* out)
{
    *out << setup.name;
}

const CarryingSetup CarryingSetups[] = {
    {"SingleFile", SingleFileSetup, Carried.c_str()},
    {"SignedSingleFile", synthetic::signedWith(SingleFileSetup), Carried.c_str()},
    {"DamagedSingleFile", SingleFileSetup.substr(0, SingleFileSetup.size() - 1),
     "is damaged (the package's lengths reach 1 bytes past the end of the file), so it installs nothing"},
};

class CarriedPackage : public ToolTest, public testing::WithParamInterface<CarryingSetup> {
protected:
    CarriedPackage() { addSource("readme.txt", "new readme"); }
};

TEST_P(CarriedPackage, SetupOfATwoFileBuildIsRefused)
{
    writeFile(path("built/setup.exe"), GetParam().bytes);
    auto options = GoodOptions;
    options.insert(options.end(), {"--setup", text("built/setup.exe")});

    const ToolResult result = buildPackage(options);

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("--setup '" + text("built/setup.exe") + "' " + GetParam().said), std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(path("out")));
}

// Without --setup, the build takes it out of the folder along with putting the new files in,
// and says so; any letter case of the name is the same file on Windows.
TEST_P(CarriedPackage, TwoFileBuildRemovesOneLeftInTheFolder)
{
    for (const std::string name : {"setup.exe", "SETUP.EXE"}) {
        SCOPED_TRACE(name);
        fs::remove_all(path("out"));
        writeFile(path("out") / name, GetParam().bytes);

        const ToolResult result = buildPackage(GoodOptions);

        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("mkpackage: removed '" + text("out/" + name) + "': it " + GetParam().said),
                  std::string::npos)
            << result.out;
        const auto written = snapshot(path("out"));
        EXPECT_EQ(written.size(), 2u);
        EXPECT_EQ(written.count("config.txt") + written.count("installdat.dat"), 2u);
    }
}

TEST_P(CarriedPackage, CheckReportsOneBesideTheFiles)
{
    ASSERT_EQ(buildPackage(GoodOptions).status, 0);
    writeFile(path("out/setup.exe"), GetParam().bytes);

    const ToolResult result = runTool({"check", text("out")});

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("problem: setup.exe beside config.txt " + std::string(GetParam().said)),
              std::string::npos)
        << result.out;
}

INSTANTIATE_TEST_SUITE_P(Setups, CarriedPackage, testing::ValuesIn(CarryingSetups),
                         [](const testing::TestParamInfo<CarryingSetup>& info) { return info.param.name; });

using PlainSetupBeside = ToolTest;

// The setup program the Windows build makes installs whatever package lies beside it: it stays.
TEST_F(PlainSetupBeside, IsKeptByABuildAndPassesTheCheck)
{
    addSource("readme.txt", "new readme");
    writeFile(path("out/setup.exe"), synthetic::program());

    const ToolResult built = buildPackage(GoodOptions);
    const ToolResult checked = runTool({"check", text("out")});

    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.out.find("removed"), std::string::npos) << built.out;
    EXPECT_EQ(readFile(path("out/setup.exe")), synthetic::program());
    EXPECT_EQ(checked.status, 0) << checked.out;
}

}  // namespace
}  // namespace mkpackage_test

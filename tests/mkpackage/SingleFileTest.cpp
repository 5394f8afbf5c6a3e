// build --single-file, and check, list and extract given the single file instead of a folder.
#include "SyntheticProgram.h"
#include "ToolFixture.h"

#include <filesystem>
#include <functional>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

// Names neither --setup nor --single-file, so the same options can build both forms and their
// packages can be compared.
const std::vector<std::string> GoodOptions{"--name",     "Demo Writer", "--folder",
                                           "DemoWriter", "--shortcut",  "readme.txt"};

class SingleFile : public ToolTest {
protected:
    SingleFile()
    {
        addSource("readme.txt", patternBytes(1500, 1));
        addSource("demo.exe", patternBytes(4000, 2));
        writeFile(path("built/setup.exe"), synthetic::program());
    }

    // `out` is the output folder's name inside the test's own folder, and `form` adds options at
    // the end, such as --store; without it the build uses its default form, which is compressed.
    ToolResult buildSingleFile(const std::string& out = "single", const std::vector<std::string>& form = {})
    {
        auto options = GoodOptions;
        options.insert(options.end(), {"--setup", text("built/setup.exe"), "--single-file"});
        options.insert(options.end(), form.begin(), form.end());
        return buildPackage(options, out);
    }
};

// The release build keeps the linker's string table after its sections; the package follows it.
TEST_F(SingleFile, WritesOnlyTheProgramFollowedByThePackageOfTheThreeFileForm)
{
    // This build gives the reference: the single file must carry exactly this table and this data.
    ASSERT_EQ(buildPackage(GoodOptions, "three").status, 0);
    const std::string config = readFile(path("three/config.txt"));
    const std::string data = readFile(path("three/installdat.dat"));

    for (const std::string& program : {synthetic::program(), synthetic::withStringTable(synthetic::program())}) {
        writeFile(path("built/setup.exe"), program);

        // Only the stored form holds the data bytes unchanged, which the comparison with
        // withPackage below relies on.
        const ToolResult result = buildSingleFile("single", {"--store"});

        ASSERT_EQ(result.status, 0) << result.err;
        // The 5500 bytes are the fixture's two source files, 1500 and 4000; the table and the
        // program are not counted.
        EXPECT_EQ(result.out, "mkpackage: wrote " + text("single/setup.exe") +
                                  ", the setup program with its package (2 files, 5500 bytes), stored.\n");
        // The second round builds over the first round's setup.exe, so this also shows that
        // replacing it leaves no other file behind.
        const auto written = snapshot(path("single"));
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written.at("setup.exe"), synthetic::withPackage(program, config, data));
    }
}

TEST_F(SingleFile, CheckListAndExtractReadItAsTheyReadTheFolder)
{
    ASSERT_EQ(buildPackage(GoodOptions, "three").status, 0);
    for (const std::string form : {"--store", ""}) {
        SCOPED_TRACE(form);
        const ToolResult built = buildSingleFile("single", form.empty() ? std::vector<std::string>{} : std::vector{form});
        ASSERT_EQ(built.status, 0) << built.err;
        // The package header's version tells the form: 1 stored, 2 compressed.
        EXPECT_EQ(readFile(path("single/setup.exe")).at(synthetic::program().size() + 8), form.empty() ? 2 : 1);

        for (const char* command : {"check", "list"}) {
            SCOPED_TRACE(command);
            const ToolResult fromFolder = runTool({command, text("three")});
            const ToolResult fromFile = runTool({command, text("single/setup.exe")});
            EXPECT_EQ(fromFile.status, 0) << fromFile.err;
            // Equal output means that neither command may print anything that depends on the form,
            // such as the path it was given or the compressed size.
            EXPECT_EQ(fromFile.out, fromFolder.out);
            EXPECT_EQ(fromFile.err, "");
        }
        // Without this, the files extracted in the first round could hide a second extraction that
        // wrote nothing.
        fs::remove_all(path("extracted"));
        ASSERT_EQ(runTool({"extract", text("single/setup.exe"), text("extracted")}).status, 0);
        EXPECT_EQ(snapshot(path("extracted")), snapshot(path(source)));
    }
}

TEST_F(SingleFile, DamagedOrPlainProgramIsReportedByCheckAndList)
{
    ASSERT_EQ(buildSingleFile().status, 0);
    const std::string whole = readFile(path("single/setup.exe"));
    // Each case breaks a different stage of reading: lengths that reach beyond the end, here by
    // the one byte cut off, a header whose version is not known, and no header at all.
    const struct {
        const char* what;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"cut short", whole.substr(0, whole.size() - 1), "is damaged: the package's lengths reach 1 bytes past"},
        {"unknown version", synthetic::program() + synthetic::packageHeader(9, 0, 0), "format version 9"},
        {"plain program", synthetic::program(), "carries no package"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path("given.exe"), c.bytes);
        for (const char* command : {"check", "list"}) {
            const ToolResult result = runTool({command, text("given.exe")});
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        }
    }
}

struct Refused {
    const char* name;
    // Being a function, it builds the bytes when the case runs, not when the table is made.
    std::function<std::string()> setup;  // the --setup program's bytes; nothing given when empty
    const char* said;
};

void PrintTo(const Refused& refused, std::ostream* out)
{
    *out << refused.name;
}

// The parameter comes in through WithParamInterface because SingleFile is already a GoogleTest
// fixture; TestWithParam would add a second testing::Test base.
class SingleFileRefusal : public SingleFile, public testing::WithParamInterface<Refused> {};

TEST_P(SingleFileRefusal, NamesTheReasonAndWritesNothing)
{
    const std::string setup = GetParam().setup();
    auto options = GoodOptions;
    // The fixture has already written a good built/setup.exe. An empty result leaves it there but
    // does not name it to the build, which is what NoSetupGiven needs.
    if (!setup.empty()) {
        writeFile(path("built/setup.exe"), setup);
        options.insert(options.end(), {"--setup", text("built/setup.exe")});
    }
    options.push_back("--single-file");

    const ToolResult result = buildPackage(options);

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(GetParam().said), std::string::npos) << result.err;
    // The folder itself must be missing, so the refusal has to come before the build creates any
    // output.
    EXPECT_FALSE(fs::exists(path("out")));
}

// A signed program that carries a package must be reported as carrying one, although it is signed
// too. In the last case the synthetic program is 1536 bytes long and the 40 zero bytes after it
// make 1576, the two numbers in the message. The names become part of the test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Causes, SingleFileRefusal,
    testing::Values(
        Refused{"NoSetupGiven", [] { return std::string(); }, "--single-file needs --setup"},
        Refused{"NotAProgram", [] { return std::string("#!/bin/sh\n"); }, "is not a Windows program"},
        Refused{"SignedProgram", [] { return synthetic::signedWith(synthetic::program()); }, "is signed"},
        Refused{"ProgramCarryingAPackage",
                [] { return synthetic::withPackage(synthetic::program(), "config", "data"); },
                "carries a package of its own ('config'), so it is a single-file setup"},
        Refused{"SignedProgramCarryingAPackage",
                [] { return synthetic::signedWith(synthetic::withPackage(synthetic::program(), "config", "data")); },
                "carries a package of its own ('config'), so it is a single-file setup"},
        Refused{"ProgramFollowedByDebuggingData", [] { return synthetic::program() + std::string(40, '\0'); },
                "its program image ends at byte 1536 of 1576 (debugging data or other bytes"}),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

}  // namespace
}  // namespace mkpackage_test

#include "ToolFixture.h"

#include <filesystem>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

class RoundTrip : public ToolTest {};

// The whole of config.txt: each line where the installer looks for it, CR LF after every line,
// the files in byte order of their names (capitals first) with their sizes, then the checksum
// list with each file's SHA-256 in the same order.
TEST_F(RoundTrip, WritesTheLinesWhereTheInstallerReadsThem)
{
    addSource("readme.txt", std::string(2048, 'r'));
    addSource("Demo.exe", std::string(1500, 'd'));
    addSource("a b.txt", "");

    const ToolResult result = buildPackage({"--name", "Demo Writer", "--folder", "DemoWriter", "--shortcut", "Demo.exe",
                                            "--shortcut", "readme.txt", "--note", "unread"});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readFile(path("out/config.txt")),
              "Demo Writer\r\nDemoWriter\\\r\nunread\r\nDemo Writer\r\nDemo.exe\r\nreadme.txt\r\n\r\n3\r\n"
              "Demo.exe\r\n1500\r\na b.txt\r\n0\r\nreadme.txt\r\n2048\r\n"
              "#taviro-utf8\r\n#taviro-sha256-v1\r\n"
              "380bb55c93b5ba9d4d83358222bd97b4aa695fa3f4c21b5b5abe66b082d0ab2c\r\n"
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\r\n"
              "2f133dbbb00c814f3cd4610dca02a2fd34c54125538f65abd115efe2015a5b84\r\n");
    EXPECT_EQ(readFile(path("out/installdat.dat")), std::string(1500, 'd') + std::string(2048, 'r'));
}

TEST_F(RoundTrip, KeepsAGivenGroupAndAFolderThatEndsInABackslash)
{
    addSource("a.txt", "a");
    ASSERT_EQ(buildPackage({"--name", "Demo", "--folder", "Demo\\", "--group", "Tools"}).status, 0);
    EXPECT_EQ(
        readFile(path("out/config.txt")),
        "Demo\r\nDemo\\\r\n\r\nTools\r\n\r\n\r\n\r\n1\r\na.txt\r\n1\r\n"
        "#taviro-utf8\r\n#taviro-sha256-v1\r\nca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb\r\n");
}

// Sizes around the extraction's 1,024-byte blocks, an empty file and one of many blocks: each
// must come out of the data file byte for byte, through the installer's own extraction.
TEST_F(RoundTrip, ExtractGivesBackEveryFileByteForByte)
{
    const std::vector<std::pair<std::string, std::size_t>> files{
        {"empty.txt", 0},   {"one.bin", 1},       {"short.bin", 1023}, {"block.bin", 1024},
        {"demo.exe", 1500}, {"readme.txt", 2048}, {"Big.dat", 300000}, {"with blank.txt", 77}};
    unsigned seed = 1;
    for (const auto& [name, size] : files)
        addSource(name, patternBytes(size, seed++));

    ASSERT_EQ(buildPackage({"--name", "Round Trip", "--folder", "RoundTrip"}).status, 0);
    const ToolResult result = runTool({"extract", text("out"), text("installed")});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(snapshot(path("installed")), snapshot(path(source)));
}

TEST_F(RoundTrip, CopiesTheSetupProgramToShip)
{
    addSource("a.txt", "a");
    writeFile(path("setup-build/setup.exe"), patternBytes(5000, 9));
    ASSERT_EQ(buildPackage({"--name", "Demo", "--folder", "Demo", "--setup", text("setup-build/setup.exe")}).status, 0);
    EXPECT_EQ(readFile(path("out/setup.exe")), readFile(path("setup-build/setup.exe")));
    EXPECT_EQ(snapshot(path("out")).size(), 3u);
}

// A package as an earlier mkpackage made it, without a checksum list: it must work as before.
class Extract : public ToolTest {
protected:
    void SetUp() override
    {
        addSource("a.txt", patternBytes(1500, 1));
        addSource("b.txt", patternBytes(2048, 2));
        ASSERT_EQ(buildPackage({"--name", "Demo", "--folder", "Demo"}).status, 0);
        std::vector<std::string> lines = linesOf(readFile(path("out/config.txt")));
        lines.resize(12);
        std::string table;
        for (const auto& line : lines)
            table += line + "\r\n";
        writeFile(path("out/config.txt"), table);
    }
};

TEST_F(Extract, StopsWhereTheDataEndsAndKeepsWhatCameBefore)
{
    fs::resize_file(path("out/installdat.dat"), 1500 + 2047);
    const ToolResult result = runTool({"extract", text("out"), text("installed")});

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Read beyond end of file"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("mkpackage check"), std::string::npos) << result.err;
    EXPECT_EQ(readFile(path("installed/a.txt")), patternBytes(1500, 1));
    // The file that the data ends in is not left at all, under its name or another.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path("installed")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"a.txt"});
}

TEST_F(Extract, RefusesToExtractIntoThePackage)
{
    const ToolResult result = runTool({"extract", text("out"), text("out")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("TARGET is the package folder"), std::string::npos) << result.err;
}

TEST_F(Extract, ListShowsTheTable)
{
    const ToolResult result = runTool({"list", text("out")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(linesOf(result.out), (std::vector<std::string>{"size  offset  name", "1500       0  'a.txt'",
                                                             "2048    1500  'b.txt'", "2 files, 3548 bytes of data"}));
}

}  // namespace
}  // namespace mkpackage_test

#include "ToolFixture.h"

#include <filesystem>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

class Tree : public ToolTest {
protected:
    void SetUp() override { addApplicationTree(); }
};

TEST_F(Tree, BuildListCheckAndExtractGiveTheSameTree)
{
    const ToolResult built =
        buildPackage({"--name", "Tree", "--folder", "Tree", "--shortcut", "bin/app.exe", "--shortcut", "readme.txt"});
    ASSERT_EQ(built.status, 0) << built.err;

    const auto lines = linesOf(readFile(path("out/config.txt")));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 22),
              (std::vector<std::string>{"bin\\app.exe", "readme.txt", "", "7", "bin.txt", "10", "bin\\app.exe", "1500",
                                        "bin\\core.dll", "2048", "bin\\plugins\\imageformats\\qjpeg.dll", "300",
                                        "docs\\manual.txt", "700", "readme.txt", "100", "translations\\", "0"}));

    const ToolResult listed = runTool({"list", text("out")});
    EXPECT_EQ(listed.status, 0) << listed.err;
    const auto rows = linesOf(listed.out);
    ASSERT_EQ(rows.size(), 9u) << listed.out;
    EXPECT_EQ(rows[4].substr(0, 14), " 300    3558  ");
    EXPECT_EQ(rows[4].substr(80), "'bin\\plugins\\imageformats\\qjpeg.dll'");
    EXPECT_EQ(rows[7],
              "   0    4658  e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  'translations\\'");

    const ToolResult checked = runTool({"check", text("out")});
    EXPECT_EQ(checked.status, 0) << checked.out;

    const ToolResult extracted = runTool({"extract", text("out"), text("installed")});
    ASSERT_EQ(extracted.status, 0) << extracted.err;
    EXPECT_EQ(extracted.out, "mkpackage: extracted 6 files and 1 empty folder into " + text("installed") + ".\n");
    EXPECT_EQ(entries(path("installed")), entries(path(source)));
    EXPECT_EQ(snapshot(path("installed")), snapshot(path(source)));
}

// Windows has no links to install: a link inside the tree is packed as a copy of what it names,
// a folder's link as a folder with the same files.
TEST_F(Tree, LinksInsideTheTreeArePackedAsWhatTheyName)
{
    fs::create_directory_symlink("bin/plugins", path(source) / "extensions");
    fs::create_symlink("core.dll", path(source) / "bin/current.dll");
    ASSERT_EQ(buildPackage({"--name", "Tree", "--folder", "Tree"}).status, 0);
    ASSERT_EQ(runTool({"extract", text("out"), text("installed")}).status, 0);

    const auto installed = snapshot(path("installed"));
    EXPECT_EQ(installed.at("extensions/imageformats/qjpeg.dll"), patternBytes(300, 4));
    EXPECT_EQ(installed.at("bin/current.dll"), patternBytes(2048, 3));
    EXPECT_FALSE(fs::is_symlink(path("installed/extensions")));
}

// Two links on every level to the next folder would pack the last one once for every way down,
// doubling with each level. A folder that links reach by a second way is refused there, naming
// the way that packs it, so the walk and its refusals stay in proportion to the tree.
TEST_F(Tree, AFolderThatLinksReachTwiceIsRefused)
{
    constexpr int Levels = 12;
    for (int level = 0; level < Levels; ++level) {
        const std::string folder = "chain/d" + std::to_string(level);
        addSource(folder + "/data.txt", "level");
        const std::string next = "../d" + std::to_string(level + 1);
        fs::create_directory_symlink(next, path(source) / folder / "a");
        fs::create_directory_symlink(next, path(source) / folder / "b");
    }
    addSource("chain/d" + std::to_string(Levels) + "/data.txt", "last");

    const ToolResult built = buildPackage({"--name", "Tree", "--folder", "Tree"});

    EXPECT_EQ(built.status, 1);
    EXPECT_NE(built.err.find("'chain\\d0\\b' reaches through symbolic links the folder that 'chain\\d0\\a' packs "
                             "already"),
              std::string::npos)
        << built.err.substr(0, 2000);
    std::size_t refusals = 0;
    for (std::size_t at = built.err.find("reaches through"); at != std::string::npos;
         at = built.err.find("reaches through", at + 1))
        ++refusals;
    EXPECT_LE(refusals, 3u * Levels);
}

// A package made by hand may name anything; extract checks every name before it writes a byte,
// so that none can put a file beside TARGET, or anywhere else.
// POSIX marks no file hidden: a name beginning with "." is an ordinary name, packed as Windows
// packs it unless marked, so that one tree gives one package on both systems.
TEST_F(Tree, NamesBeginningWithADotArePackedWithOrWithoutIncludeHidden)
{
    addSource(".settings", "kept");
    addSource(".cache/index", "kept too");
    const std::vector<std::string> options = {"--name", "Tree", "--folder", "Tree"};
    ASSERT_EQ(buildPackage(options, "plain").status, 0);
    std::vector<std::string> withHidden = options;
    withHidden.push_back("--include-hidden");
    ASSERT_EQ(buildPackage(withHidden, "with-hidden").status, 0);

    EXPECT_EQ(snapshot(path("plain")), snapshot(path("with-hidden")));
    const auto lines = linesOf(readFile(path("plain/config.txt")));
    EXPECT_EQ(lines[8], ".cache\\index");
    EXPECT_EQ(lines[10], ".settings");
}

TEST_F(Tree, ExtractRefusesAHostileNameBeforeWritingAnything)
{
    for (const std::string hostile :
         {"..\\x.txt", "a\\..\\..\\x.txt", "\\x.txt", "C:x.txt", "a\\\\x.txt", "a\\CON\\x"}) {
        SCOPED_TRACE(hostile);
        writeFile(path("evil/config.txt"),
                  "Evil\r\nEvil\\\r\n\r\nEvil\r\n\r\n\r\n\r\n2\r\nsub\\a.txt\r\n1\r\n" + hostile + "\r\n1\r\n");
        writeFile(path("evil/installdat.dat"), "ab");
        const auto before = snapshot(path(""));

        const ToolResult result = runTool({"extract", text("evil"), text("target")});

        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("config.txt line 11 (name of file 2): the installer refuses the name '" + hostile +
                                  "' with \"Invalid filename\", and nothing was extracted"),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(entries(path("target")), std::set<std::string>());
        EXPECT_EQ(snapshot(path("")), before);
    }
}

// A link in TARGET, at any level and to a folder or a file, would take the files outside: extract
// stops at it and nothing outside changes.
TEST_F(Tree, ExtractWritesNothingThroughALinkInTarget)
{
    ASSERT_EQ(buildPackage({"--name", "Tree", "--folder", "Tree"}).status, 0);
    const struct {
        const char* folders;  // real folders made in TARGET first
        const char* link;     // in TARGET
        const char* to;       // in "outside"
    } links[] = {
        {"", "bin", ""},
        {"bin", "bin/plugins", ""},
        {"bin/plugins", "bin/plugins/imageformats", ""},
        {"", "readme.txt", "readme.txt"},
        {"", "translations", ""},
    };
    for (const auto& c : links) {
        SCOPED_TRACE(c.link);
        fs::remove_all(path("target"));
        fs::remove_all(path("outside"));
        writeFile(path("outside/app.exe"), "keep me");
        writeFile(path("outside/readme.txt"), "keep me too");
        fs::create_directories(path("target") / c.folders);
        fs::create_symlink(path("outside") / c.to, path("target") / c.link);
        const auto before = snapshot(path("outside"));

        const ToolResult result = runTool({"extract", text("out"), text("target")});

        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("passes through a link, which could lead elsewhere"), std::string::npos)
            << result.err;
        EXPECT_EQ(snapshot(path("outside")), before);
        EXPECT_EQ(entries(path("outside")), (std::set<std::string>{"app.exe", "readme.txt"}));
    }
}

// What the installer refuses in a table as a whole, extract refuses too, naming the lines, before
// it makes a single folder.
TEST_F(Tree, ExtractRefusesATableTheInstallerRefusesBeforeMakingAnyFolder)
{
    struct Case {
        const char* table;
        const char* why;
    };
    for (const Case& refused : {
             Case{"sub\\a.txt\r\n1\r\ncache\\\r\n1\r\n",
                  "line 12 gives the folder 'cache\\' the size 1, where a folder takes 0"},
             Case{"sub\\a.txt\r\n1\r\nSUB\\A.TXT\r\n1\r\n",
                  "line 9 names 'sub\\a.txt' and line 11 'SUB\\A.TXT', which Windows takes for one name"},
             Case{"a\r\n1\r\na\\b\r\n1\r\n",
                  "line 9 names 'a' and line 11 'a\\b', which make one name a file and a folder"},
         }) {
        SCOPED_TRACE(refused.table);
        writeFile(path("hand/config.txt"),
                  std::string("Hand\r\nHand\\\r\n\r\nHand\r\n\r\n\r\n\r\n2\r\n") + refused.table);
        writeFile(path("hand/installdat.dat"), "ab");

        const ToolResult result = runTool({"extract", text("hand"), text("target")});

        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(std::string("config.txt ") + refused.why + ", and nothing was extracted."),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(entries(path("target")), std::set<std::string>());
    }
}

}  // namespace
}  // namespace mkpackage_test

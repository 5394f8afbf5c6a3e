#include "ToolFixture.h"

#include <chrono>
#include <filesystem>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

class Determinism : public ToolTest {};

// Two trees with the same files, made in opposite orders and at different times, so that
// neither the listing order nor the dates can leak into the package.
TEST_F(Determinism, SameFilesGiveByteIdenticalPackages)
{
    const std::vector<std::string> names{"zeta.txt", "Alpha.txt", "mid.bin", "_under.txt", "alpha2.txt", "0.txt"};
    for (std::size_t i = 0; i < names.size(); ++i)
        writeFile(path("first") / names[i], patternBytes(700 * i, static_cast<unsigned>(i)));
    for (std::size_t i = names.size(); i-- > 0;) {
        writeFile(path("second") / names[i], patternBytes(700 * i, static_cast<unsigned>(i)));
        fs::last_write_time(path("second") / names[i], fs::file_time_type::clock::now() - std::chrono::hours(i + 1));
    }
    const std::vector<std::string> options{"--name", "Same", "--folder", "Same", "--shortcut", "mid.bin"};
    for (const char* tree : {"first", "second"}) {
        std::vector<std::string> words{"build", text(tree), text(std::string(tree) + "-out")};
        words.insert(words.end(), options.begin(), options.end());
        ASSERT_EQ(runTool(words).status, 0);
    }

    EXPECT_EQ(snapshot(path("first-out")), snapshot(path("second-out")));
    EXPECT_EQ(linesOf(readFile(path("first-out/config.txt")))[8], "0.txt");
}

// The same tree, its folders made in opposite orders: the table follows the stored paths, not the
// order in which the walk met them.
TEST_F(Determinism, SameTreeGivesByteIdenticalPackages)
{
    const std::vector<std::string> names{"bin/app.exe", "bin/lib/z.dll", "bin/lib/a.dll", "bin.txt", "Docs/x.txt"};
    for (std::size_t i = 0; i < names.size(); ++i)
        writeFile(path("first") / names[i], patternBytes(300 * i, static_cast<unsigned>(i)));
    fs::create_directories(path("first/share/empty"));
    for (std::size_t i = names.size(); i-- > 0;)
        writeFile(path("second") / names[i], patternBytes(300 * i, static_cast<unsigned>(i)));
    fs::create_directories(path("second/share/empty"));
    for (const char* tree : {"first", "second"})
        ASSERT_EQ(runTool({"build", text(tree), text(std::string(tree) + "-out"), "--name", "Same", "--folder", "Same",
                           "--shortcut", "bin\\lib\\a.dll"})
                      .status,
                  0);

    EXPECT_EQ(snapshot(path("first-out")), snapshot(path("second-out")));
    const auto lines = linesOf(readFile(path("first-out/config.txt")));
    EXPECT_EQ(lines[8], "Docs\\x.txt");
    EXPECT_EQ(lines[16], "bin\\lib\\z.dll");
    EXPECT_EQ(lines[18], "share\\empty\\");
}

}  // namespace
}  // namespace mkpackage_test

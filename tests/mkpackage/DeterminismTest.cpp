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

}  // namespace
}  // namespace mkpackage_test

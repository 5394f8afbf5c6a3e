#include "PathLengths.h"
#include "Repeated.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The length that a problem reports, or 0 for none.
std::size_t reportedLength(const std::optional<std::string>& problem)
{
    if (!problem)
        return 0;
    const auto end = problem->find(" characters long");
    return std::stoul(problem->substr(problem->rfind(' ', end - 1) + 1));
}

// Paths are counted in UTF-16 code units, as Windows counts them, whatever their UTF-8 bytes:
// "é" and "中" take one unit each (two and three bytes), "😀" two (four bytes). The default
// install directory and "DemoWriter\" take 28 of the 259 units of a file's path.
TEST(PathLengths, CountUtf16CodeUnits)
{
    const struct {
        const char* what;
        std::string name;
        std::size_t reported;
    } cases[] = {
        {"231 accented letters", repeated("é", 231), 0},
        {"232 accented letters", repeated("é", 232), 260},
        {"231 ideographs", repeated("中", 231), 0},
        {"115 emoji and a letter", repeated("😀", 115) + "a", 0},
        {"116 emoji", repeated("😀", 116), 260},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportedLength(mkpackage::fileLengthProblem("DemoWriter\\", c.name)), c.reported) << c.what;
}

TEST(PathLengths, FoldersAndShortcutsCountTheSameWay)
{
    // "C:\Program files\" and "\" take 18 of a new folder's 247 units.
    EXPECT_EQ(reportedLength(mkpackage::installFolderLengthProblem(repeated("я", 229) + "\\")), 0u);
    EXPECT_EQ(reportedLength(mkpackage::installFolderLengthProblem(repeated("😀", 115) + "\\")), 248u);
    // The typical Programs folder, "\" and "\" take 85 units.
    EXPECT_EQ(reportedLength(mkpackage::groupLengthProblem(repeated("ü", 162))), 0u);
    EXPECT_EQ(reportedLength(mkpackage::groupLengthProblem(repeated("😀", 81) + "a")), 248u);
    EXPECT_EQ(reportedLength(mkpackage::shortcutLengthProblem("G", repeated("😀", 85) + ".txt")), 260u);
}

}  // namespace

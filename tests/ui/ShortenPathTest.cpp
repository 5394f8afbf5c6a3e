/*
 * Checks how a path is shortened to a given width, with a table of paths, limits and results.
 */
#include "ui/ShortenPath.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string path;
    int maxCharacters;
    std::string expected;
};

class ShortenPathTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShortenPathTest, FitsTheWidth)
{
    const Case& c = GetParam();
    // Counts each character as 1 wide, so the limits in the table are plain character counts.
    const auto width = [](const std::string& text) { return static_cast<int>(text.size()); };
    EXPECT_EQ(ui::shortenPath(c.path, c.maxCharacters, width), c.expected);
}

// A path of 21 characters fits a limit of 21 unchanged. At 12 even the last name is too long, so
// the root goes and the name is cut: "...\" and 8 letters. A bare root stays whole even beyond its
// limit.
INSTANTIATE_TEST_SUITE_P(Paths, ShortenPathTest,
                         ::testing::Values(Case{"C:\\Program files\\Demo", 30, "C:\\Program files\\Demo"},
                                           Case{"C:\\Program files\\Demo", 21, "C:\\Program files\\Demo"},
                                           Case{"C:\\Program files\\Demo\\bin", 20, "C:\\...\\Demo\\bin"},
                                           Case{"C:\\Program files\\Demo\\bin", 11, "C:\\...\\bin"},
                                           Case{"C:\\Program files\\Demonstration", 12, "...\\Demonstr"},
                                           Case{"C:\\", 1, "C:\\"}));

}  // namespace

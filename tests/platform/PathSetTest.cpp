/*
 * Checks a set of paths that ignores case as Windows does and hands its paths back in the order of
 * first insertion.
 */
#include "platform/PathSet.h"

#include <gtest/gtest.h>

namespace {

TEST(PathSet, TakesPathsThatDifferInCaseForOneKeepingTheFirstSpellingInOrder)
{
    // "DOCS" is taken for "Docs" at index 0, so the three kept paths have indexes 0 to 2 and "bin"
    // below becomes 3.
    platform::PathSet set({"Docs", "bin\\App.exe", "DOCS", "\xC3\x84rger"});  // Ärger

    EXPECT_EQ(set.insert("BIN\\app.EXE"), std::make_pair(std::size_t{1}, false));
    EXPECT_EQ(set.insert("\xC3\xA4rger"), std::make_pair(std::size_t{2}, false));  // ärger
    EXPECT_EQ(set.insert("bin"), std::make_pair(std::size_t{3}, true));
    EXPECT_EQ(set.paths(), (std::vector<std::string>{"Docs", "bin\\App.exe", "\xC3\x84rger", "bin"}));
}

TEST(PathSet, FindsOnlyWhatWindowsTakesForTheSameName)
{
    const platform::PathSet set({"docs\\readme.txt", "Stra\xC3\x9F" "e"});  // Straße

    EXPECT_TRUE(set.contains("DOCS\\ReadMe.TXT"));
    // Whole paths are compared: a folder is not in the set because a file below it is.
    EXPECT_FALSE(set.contains("docs"));
    EXPECT_FALSE(set.contains("docs\\readme.txt\\"));
    EXPECT_FALSE(set.contains("STRASSE"));  // "ß" has no one-letter capital
    EXPECT_FALSE(platform::PathSet().contains(""));
}

}  // namespace

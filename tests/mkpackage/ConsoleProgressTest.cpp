#include "ConsoleProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The extraction reports a file position for every 1,024-byte block; a terminal gets the line
// rewritten in place only when it changes, and ended when the copy is over.
TEST(ConsoleProgress, RewritesOneLineOnATerminal)
{
    std::ostringstream out;
    {
        mkpackage::ConsoleProgress progress(out, true);
        progress.setOverallPosition(50);
        progress.setFilePosition(1);
        progress.setFilePosition(1);
        progress.setFilePosition(2);
    }
    EXPECT_EQ(out.str(), "\rmkpackage: extracting, files 50%, current file 0%"
                         "\rmkpackage: extracting, files 50%, current file 1%"
                         "\rmkpackage: extracting, files 50%, current file 2%\n");
}

TEST(ConsoleProgress, WritesALineForEachTenthElsewhere)
{
    std::ostringstream out;
    {
        mkpackage::ConsoleProgress progress(out, false);
        progress.setOverallPosition(100);
        for (int position = 1; position <= 100; ++position)
            progress.setFilePosition(position);
    }
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("mkpackage: extracting, files 100%, current file 50%\n"), std::string::npos);
}

TEST(ConsoleProgress, SaysNothingWhenNothingMoved)
{
    std::ostringstream out;
    {
        mkpackage::ConsoleProgress progress(out, true);
    }
    EXPECT_EQ(out.str(), "");
}

}  // namespace

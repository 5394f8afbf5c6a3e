/*
 * Checks that afterProgramName cuts the program's own name off a command line and gives the rest,
 * without the blanks before it but with those at its end.
 */
#include "app/ProgramName.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

struct Case {
    const char* whole;
    const char* rest;
};

TEST(ProgramName, IsSkippedByWindowsRule)
{
    // An unclosed quote makes the whole line the name, so its /S is lost.
    const Case cases[] = {
        {"setup.exe", ""},
        {"setup.exe /S", "/S"},
        {"setup /S /LOG", "/S /LOG"},
        {"setup.exe\t \t/DIR=\"C:\\a b\"  ", "/DIR=\"C:\\a b\"  "},
        {"\"C:\\Program Files\\Demo\\setup.exe\" /VERYSILENT", "/VERYSILENT"},
        {"\"C:\\My Setup\\setup.exe\"/S", "/S"},
        // A backslash before the closing quote does not escape it.
        {"\"C:\\odd\\\" /S", "/S"},
        {"\"C:\\unclosed /S", ""},
        {"C:\\setup.exe", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterProgramName(c.whole), c.rest) << c.whole;
}

}  // namespace
}  // namespace setup

#include "install/Shortcuts.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* target;
    const char* link;
};

class LinkNameTest : public ::testing::TestWithParam<Case> {};

TEST_P(LinkNameTest, ReplacesTheExtensionOrAppends)
{
    EXPECT_EQ(install::linkNameFor(GetParam().target), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(Targets, LinkNameTest,
                         ::testing::Values(Case{"demo.exe", "demo.lnk"}, Case{"readme", "readme.lnk"},
                                           Case{"archive.tar.gz", "archive.tar.lnk"},
                                           Case{"bin\\tool.exe", "tool.lnk"}, Case{"v1.2\\tool", "tool.lnk"},
                                           Case{"a\\b\\c.d\\e.f", "e.lnk"},
                                           Case{".profile", ".lnk"}, Case{"name.", "name.lnk"}));

}  // namespace

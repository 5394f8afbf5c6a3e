#include "platform/sim/CodePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using platform::sim::CodePage;

struct Conversion {
    unsigned codePage;
    std::string bytes;
    std::optional<std::string> text;
};

void PrintTo(const Conversion& c, std::ostream* out)
{
    *out << c.codePage << " " << testing::PrintToString(c.bytes);
}

class SimCodePage : public testing::TestWithParam<Conversion> {};

TEST_P(SimCodePage, ReadsBytesAsWindowsDoes)
{
    EXPECT_EQ(CodePage(GetParam().codePage).toUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Pages, SimCodePage,
                         testing::Values(
                             // One package folder line, as three machines read it: on 932 E9 is a lead byte that takes
                             // the "\" after it as its second byte.
                             Conversion{1252, "caf\xE9\\", "caf\xC3\xA9\\"},
                             Conversion{1251, "caf\xE9\\", "caf\xD0\xB9\\"},
                             Conversion{932, "caf\xE9\\", "caf\xE9\xA5\x85"},
                             // Two bytes a character on 932: katakana, and a lead byte without its second byte, at the
                             // end or before a byte that cannot follow it.
                             Conversion{932, "\x83\x41\x83\x43", "\xE3\x82\xA2\xE3\x82\xA4"},
                             Conversion{932, "caf\xE9", std::nullopt}, Conversion{932, "\x81\x20", std::nullopt},
                             // The unused bytes of the code pages of one byte a character read as C1 controls.
                             Conversion{1252, "a\x81z", "a\xC2\x81z"}, Conversion{1251, "\x98", "\xC2\x98"},
                             Conversion{1252, "\x80\x9F", "\xE2\x82\xAC\xC5\xB8"},
                             Conversion{1253, "\xE1", "\xCE\xB1"}));

TEST(SimCodePageNumbers, KnowsTheSystemCodePagesOfWindowsOnly)
{
    for (const unsigned known : {874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1253u, 1254u, 1256u, 1257u})
        EXPECT_EQ(CodePage::fromText(std::to_string(known)), std::optional<unsigned>(known));
    for (const char* unknown : {"437", "65001", "1255", "1258", "", "12520", "+1252", "1252 ", "0x4e4"})
        EXPECT_EQ(CodePage::fromText(unknown), std::nullopt) << unknown;
    EXPECT_THROW(CodePage(437), std::invalid_argument);
}

}  // namespace

#include "config/ConfigList.h"
#include "config/IntegerLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using config::ConfigList;

std::string conversionMessage(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

void expectConversionError(const ConfigList& list, std::size_t index, const std::string& text)
{
    try {
        list.integer(index);
        ADD_FAILURE() << "line " << index << " was accepted";
    } catch (const config::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), conversionMessage(text));
    }
}

TEST(ConfigList, StartsWithFifteenEmptyLines)
{
    const ConfigList list;
    EXPECT_EQ(list.count(), ConfigList::InitialLines);
    EXPECT_EQ(list.line(0), "");
    std::string fifteenBreaks;
    for (std::size_t i = 0; i < ConfigList::InitialLines; ++i) {
        fifteenBreaks += "\r\n";
    }
    EXPECT_EQ(list.text(), fifteenBreaks);
    expectConversionError(list, 7, "");
}

struct Split {
    std::string text;
    std::vector<std::string> lines;
};

std::ostream& operator<<(std::ostream& out, const Split& c)
{
    out << '"';
    for (char ch : c.text) {
        out << (ch == '\r' ? "\\r" : ch == '\n' ? "\\n" : std::string(1, ch));
    }
    return out << '"';
}

class LineSplitting : public testing::TestWithParam<Split> {};

TEST_P(LineSplitting, HoldsEachLineAndSavesItWithCrLf)
{
    ConfigList list;
    list.setText(GetParam().text);

    const auto& expected = GetParam().lines;
    ASSERT_EQ(list.count(), expected.size());
    std::string withCrLf;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list.line(i), expected[i]) << "line " << i;
        withCrLf += expected[i] + "\r\n";
    }
    EXPECT_EQ(list.line(expected.size()), "");
    EXPECT_EQ(list.text(), withCrLf);
}

INSTANTIATE_TEST_SUITE_P(Breaks, LineSplitting,
                         testing::Values(Split{"a\r\nb\r\n", {"a", "b"}}, Split{"a\nb\n", {"a", "b"}},
                                         Split{"a\rb\r", {"a", "b"}}, Split{"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                                         Split{"a", {"a"}}, Split{"a\r\n", {"a"}}, Split{"", {}}, Split{"\r\n", {""}},
                                         Split{"\n\r", {"", ""}}, Split{"\r\r\n", {"", ""}},
                                         Split{"a\n\nb", {"a", "", "b"}}, Split{" x \r\n\r\n", {" x ", ""}}));

TEST(ConfigList, ReadsAtMost4096CharactersOfALineButKeepsItWhole)
{
    const std::string longLine = std::string(4000, 'a') + std::string(1000, 'b');
    ConfigList list;
    list.setText(longLine + "\r\nnext\r\n");

    EXPECT_EQ(list.line(0), longLine.substr(0, ConfigList::MaxLineRead));
    EXPECT_EQ(list.line(1), "next");
    EXPECT_EQ(list.text(), longLine + "\r\nnext\r\n");
}

// Cut at 4096 bytes, a line keeps no part of a character: 4095 bytes and a character of two,
// of three, of four.
TEST(ConfigList, CutsALongLineBeforeACharacterRatherThanInsideIt)
{
    const std::string head(ConfigList::MaxLineRead - 1, 'a');
    for (const std::string character : {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"}) {
        ConfigList list;
        list.setText(head + character + "z\r\n");
        EXPECT_EQ(list.line(0), head);
    }
    ConfigList fits;
    fits.setText(std::string(ConfigList::MaxLineRead - 2, 'a') + "\xC3\xA9z\r\n");
    EXPECT_EQ(fits.line(0), std::string(ConfigList::MaxLineRead - 2, 'a') + "\xC3\xA9");
}

TEST(ConfigList, IntegerParsesTheLineAsRead)
{
    ConfigList list;
    list.setText(std::string(ConfigList::MaxLineRead, ' ') + "7\n");
    expectConversionError(list, 0, std::string(ConfigList::MaxLineRead, ' '));
}

TEST(ConfigList, IntegerReadsFollowTheCurrentText)
{
    ConfigList list;
    list.setText("name\n 2048\n2048 \n$800\n");
    EXPECT_EQ(list.integer(1), 2048);
    expectConversionError(list, 2, "2048 ");
    EXPECT_EQ(list.integer(3), 2048);

    list.setText("name\n-5\n");
    EXPECT_EQ(list.integer(1), -5);
    expectConversionError(list, 3, "");
}

TEST(ConfigList, ShortListReadsEmptyBeyondItsEnd)
{
    ConfigList list;
    list.setText("Demo Writer\r\nDemoWriter\\\r\nunread\r\n");

    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(list.line(2), "unread");
    EXPECT_EQ(list.line(7), "");
    expectConversionError(list, 7, "");
}

}  // namespace

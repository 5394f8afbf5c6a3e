#include "config/ConfigList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using config::ConfigList;

// A text made of known lines, so that what each index must read is known without splitting it.
struct Made {
    std::string text;
    std::vector<std::string> lines;
};

// `count` lines, line i of length lengthOf(i) with letters that change from line to line, ended
// in turn by CR LF, a lone CR and a lone LF. A line after a lone CR is never empty, since its LF
// would join the CR into one break.
template <typename LengthOf>
Made makeText(std::size_t count, LengthOf lengthOf, bool lastBreak = true)
{
    static const char* const breaks[] = {"\r\n", "\r", "\n"};
    Made made;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t length = lengthOf(i);
        if (i % 3 == 2 && length == 0)
            length = 1;
        made.lines.push_back(std::string(length, static_cast<char>('a' + i % 26)));
        made.text += made.lines.back();
        if (lastBreak || i + 1 < count)
            made.text += breaks[i % 3];
    }
    return made;
}

void expectEveryLine(const ConfigList& list, const Made& made)
{
    ASSERT_EQ(list.count(), made.lines.size());
    std::string saved;
    for (std::size_t i = 0; i < made.lines.size(); ++i) {
        ASSERT_EQ(list.line(i), made.lines[i].substr(0, ConfigList::MaxLineRead)) << "line " << i;
        saved += made.lines[i] + "\r\n";
    }
    EXPECT_EQ(list.line(made.lines.size()), "");
    EXPECT_EQ(list.text(), saved);
}

struct LongText {
    const char* what;
    Made made;
};

void PrintTo(const LongText& c, std::ostream* out)
{
    *out << c.what;
}

class ConfigListLongText : public testing::TestWithParam<LongText> {};

// Every line of texts far longer than the examples, read in order and then from the end back,
// since a line is found by scanning forward from a line start kept before it.
TEST_P(ConfigListLongText, ReadsEveryLineWhereverItLies)
{
    ConfigList list;
    list.setText(GetParam().made.text);

    expectEveryLine(list, GetParam().made);
    for (std::size_t i = list.count(); i-- > 0;)
        ASSERT_EQ(list.line(i), GetParam().made.lines[i].substr(0, ConfigList::MaxLineRead)) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigListLongText,
    testing::Values(LongText{"EmptyLinesOnly", makeText(10000, [](std::size_t) { return 0; })},
                    LongText{"GrowingLines", makeText(3000, [](std::size_t i) { return i % 300; })},
                    LongText{"LinesLongerThanARead", makeText(40, [](std::size_t i) { return i % 4 == 1 ? 9000 : i; })},
                    LongText{"OneHugeLineAmongShortOnes",
                             makeText(200, [](std::size_t i) { return i == 3 ? 100000 : i % 7; })},
                    LongText{"NoBreakAfterTheLastLine", makeText(
                                                            100, [](std::size_t i) { return i + 1; }, false)}),
    [](const testing::TestParamInfo<LongText>& info) { return info.param.what; });

TEST(ConfigListBareCarriageReturns, AreEmptyLinesSavedWithCrLf)
{
    ConfigList list;
    list.setText(std::string(100000, '\r'));
    EXPECT_EQ(list.count(), 100000u);
    EXPECT_EQ(list.line(99999), "");
    EXPECT_EQ(list.text().size(), 200000u);
    EXPECT_EQ(list.text().find_first_not_of("\r\n"), std::string::npos);
}

}  // namespace

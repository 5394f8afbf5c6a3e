#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::utf8::firstMalformed;

struct MalformedCase {
    const char* what;
    std::string text;
    std::optional<std::size_t> at;
};

TEST(Utf8, FindsTheFirstMalformedByte)
{
    const MalformedCase cases[] = {
        {"ASCII", "readme.txt", std::nullopt},
        {"two, three and four bytes", "caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80", std::nullopt},
        {"the highest code point", "\xF4\x8F\xBF\xBF", std::nullopt},
        {"a code page's e-acute", "caf\xE9\\readme.txt", 3},
        {"a lone continuation byte", "a\x80", 1},
        {"an overlong slash", "a\xC0\xAF", 1},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"a high surrogate", "x\xED\xA0\xBD", 1},
        {"a low surrogate", "\xED\xB8\x80", 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"cut short at the end", "ok\xE6\x97", 2},
        {"a lead byte then ASCII", "\xC3" "A", 0},
        {"an invalid lead byte", "\xFF", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstMalformed(c.text), c.at) << c.what;
}

TEST(Utf8, EncodesWhatItDecodes)
{
    const std::u32string points = {U'a', 0xE9, 0x416, 0x65E5, 0x1F600, 0x10FFFF};
    std::string text;
    for (char32_t point : points)
        platform::utf8::append(text, point);
    EXPECT_EQ(text, "a\xC3\xA9\xD0\x96\xE6\x97\xA5\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(platform::utf8::codePoints(text), points);
}

TEST(Utf8, MalformedBytesReadAsTheReplacementCharacter)
{
    EXPECT_EQ(platform::utf8::codePoints("a\xE9z"), (std::u32string{U'a', 0xFFFD, U'z'}));
}

TEST(Utf8, CountsUtf16CodeUnitsAsWindowsDoes)
{
    EXPECT_EQ(platform::utf8::utf16Length("C:\\x"), 4u);
    EXPECT_EQ(platform::utf8::utf16Length("\xD0\x94\xD0\xBC"), 2u);   // two Cyrillic letters, four bytes
    EXPECT_EQ(platform::utf8::utf16Length("\xE6\x97\xA5"), 1u);       // one CJK character, three bytes
    EXPECT_EQ(platform::utf8::utf16Length("\xF0\x9F\x98\x80"), 2u);   // an emoji: a surrogate pair
}

}  // namespace

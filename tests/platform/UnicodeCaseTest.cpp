#include "platform/UnicodeCase.h"

#include <gtest/gtest.h>

namespace {

struct NamePair {
    const char* what;
    const char* left;
    const char* right;
    bool same;
};

TEST(UnicodeCase, ComparesNamesAsWindowsDoes)
{
    const NamePair pairs[] = {
        {"ASCII", "ReadMe.TXT", "readme.txt", true},
        {"Latin-1 umlaut", "\xC3\x84rger", "\xC3\xA4rger", true},                          // Ärger, ärger
        {"y with diaeresis, whose capital lies far away", "\xC3\xBF", "\xC5\xB8", true},   // ÿ, Ÿ
        {"Latin Extended-A pairs", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x82\xC3\xB3" "d\xC5\xBA", true},  // Łódź, łódź
        {"Cyrillic", "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9",
         "\xD0\xB4\xD0\x9C\xD0\x98\xD0\xA2\xD0\xA0\xD0\x98\xD0\x99", true},               // Дмитрий, дМИТРИЙ
        {"Greek final sigma is no capital's small letter", "\xCF\x82", "\xCE\xA3", false},  // ς, Σ
        {"micro sign is no capital's small letter", "\xC2\xB5", "\xCE\x9C", false},       // µ, Μ
        {"alpha with iota subscript, whose full capital is two letters", "\xE1\xBE\x80.txt",
         "\xE1\xBE\x88.txt", true},                                                          // ᾀ, ᾈ
        {"omega with iota subscript", "\xE1\xBE\xA7", "\xE1\xBE\xAF", true},              // ᾧ, ᾯ
        {"eta with iota subscript", "\xE1\xBF\x83", "\xE1\xBF\x8C", true},                // ῃ, ῌ
        {"full-width letters", "\xEF\xBD\x81", "\xEF\xBC\xA1", true},                      // ａ, Ａ
        {"sharp s has no one-letter capital", "Stra\xC3\x9F" "e", "STRASSE", false},
        {"dotless i stays apart from ASCII I", "\xC4\xB1", "I", false},
        {"Kelvin sign stays apart from ASCII k", "\xE2\x84\xAA", "k", false},
        {"CJK has no case", "\xE6\x97\xA5", "\xE6\x97\xA5", true},
        {"different emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", false},
        {"a combining mark is not a precomposed letter", "e\xCC\x81", "\xC3\xA9", false},
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(platform::sameNameIgnoringCase(pair.left, pair.right), pair.same) << pair.what;
}

// Letters that look alike or that another way of folding case would join, which Windows keeps
// apart: each is its own capital, or its capital's small letter is another letter.
TEST(UnicodeCase, KeepsLookAlikesApartAsWindowsDoes)
{
    const NamePair pairs[] = {
        {"dotless i and I", "\xC4\xB1", "I", false},                                 // ı
        {"long s and S", "\xC5\xBF", "S", false},                                    // ſ
        {"sharp s and capital sharp s", "\xC3\x9F", "\xE1\xBA\x9E", false},         // ß, ẞ
        {"omega and the ohm sign", "\xCE\xA9", "\xE2\x84\xA6", false},               // Ω, Ω
        {"K and the Kelvin sign", "K", "\xE2\x84\xAA", false},                       // K, K
        {"A with ring and the angstrom sign", "\xC3\x85", "\xE2\x84\xAB", false},    // Å, Å
        {"capital theta symbol and theta", "\xCF\xB4", "\xCE\xB8", false},           // ϴ, θ
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(platform::sameNameIgnoringCase(pair.left, pair.right), pair.same) << pair.what;
}

TEST(UnicodeCase, LowerCaseOfAnAlternatingRunOnlyIsRaised)
{
    // In Latin Extended-A capitals and small letters alternate: Ā ā Ă ă ...
    EXPECT_EQ(platform::upperCaseLetter(0x101), 0x100u);
    EXPECT_EQ(platform::upperCaseLetter(0x100), 0x100u);
    EXPECT_EQ(platform::upperCaseName("\xC3\xA9t\xC3\xA9"), "\xC3\x89T\xC3\x89");   // été -> ÉTÉ
}

}  // namespace

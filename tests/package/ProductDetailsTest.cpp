/*
 * Checks the version, publisher and address given for a product. Versions are parsed and compared
 * as up to four numbers while their text stays as typed, and versionProblem and detailProblem
 * return a message for input they refuse or nothing for input they accept. The tables hold pairs
 * for the comparison and refused texts with the start of their message.
 */
#include "package/ProductDetails.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace package {
namespace {

// Each pair as it compares: numbers part by part, missing parts as 0.
struct Ordered {
    const char* older;
    const char* newer;
};

TEST(ProductVersion, ComparesNumbersPartByPart)
{
    for (const Ordered& pair : {Ordered{"1.2", "1.10"}, Ordered{"1.9.9.9", "2"}, Ordered{"0", "0.0.0.1"},
                                Ordered{"65534", "65535"}, Ordered{"1.2.3", "1.2.4"}, Ordered{"3.0.0.0", "3.0.0.1"}}) {
        SCOPED_TRACE(std::string(pair.older) + " < " + pair.newer);
        const ProductVersion older = ProductVersion::parse(pair.older);
        const ProductVersion newer = ProductVersion::parse(pair.newer);
        EXPECT_LT(older.compare(newer), 0);
        EXPECT_GT(newer.compare(older), 0);
    }
    // Here the two fields hold equal versions: leading zeros and missing parts make no difference.
    for (const Ordered& same : {Ordered{"1.2", "1.2.0.0"}, Ordered{"01.002", "1.2"}, Ordered{"7", "7"}}) {
        SCOPED_TRACE(std::string(same.older) + " = " + same.newer);
        EXPECT_EQ(ProductVersion::parse(same.older).compare(ProductVersion::parse(same.newer)), 0);
    }
}

TEST(ProductVersion, KeepsItsTextAndGivesItsFirstTwoNumbers)
{
    const ProductVersion version = ProductVersion::parse("65535.07.3.4");
    // The text keeps the zero of 07, while minor() gives 7.
    EXPECT_EQ(version.text(), "65535.07.3.4");
    EXPECT_EQ(version.major(), 65535u);
    EXPECT_EQ(version.minor(), 7u);
    EXPECT_EQ(ProductVersion::parse("5").minor(), 0u);
}

struct Refused {
    const char* text;
    const char* why;
};

TEST(ProductVersion, RefusesWhatIsNoVersion)
{
    // The long run of nines exceeds 64 bits, so a part must be found too large without its value
    // wrapping into range.
    for (const Refused& refused :
         {Refused{"", "each of its parts must be a number"}, Refused{".1", "each of its parts must be a number"},
          Refused{"1.", "each of its parts must be a number"}, Refused{"1.2.3.4.5", "it has more than 4 parts"},
          Refused{"65536", "a part is larger than 65535"},
          Refused{"1.99999999999999999999", "a part is larger than 65535"},
          Refused{"v1.2", "it holds 'v', where only digits and dots may stand"},
          Refused{"1.2-beta", "it holds '-', where only digits and dots may stand"},
          Refused{"1 .2", "it holds ' ', where only digits and dots may stand"}}) {
        SCOPED_TRACE(refused.text);
        EXPECT_EQ(versionProblem(refused.text),
                  std::string(refused.why) + ": a version is one to four numbers of at most 65535, such as 1.2.3");
    }
    EXPECT_EQ(versionProblem("65535.65535.65535.65535"), std::nullopt);
}

TEST(ProductDetails, APublisherOrAddressIsOneLineOfAtMost1024Characters)
{
    EXPECT_EQ(detailProblem("Taviro Tools"), std::nullopt);
    // Counted in characters, not bytes: 1,024 two-byte letters pass.
    std::string umlauts;
    // The 1,024 letters take 2,048 bytes; the "a" added below makes 1,025 characters.
    for (int i = 0; i < 1024; ++i)
        umlauts += "\xC3\xA4";
    EXPECT_EQ(detailProblem(umlauts), std::nullopt);
    EXPECT_EQ(detailProblem(umlauts + "a"), "it has 1025 characters, more than the 1024 allowed");
    // C2 85 is U+0085, a control character outside ASCII, so a check for single bytes below 20 hex
    // would miss it.
    for (const char* control : {"a\tb", "a\rb", "\x7f", "a\xC2\x85"}) {
        SCOPED_TRACE(control);
        EXPECT_EQ(detailProblem(control), "it holds a control character");
    }
}

}  // namespace
}  // namespace package

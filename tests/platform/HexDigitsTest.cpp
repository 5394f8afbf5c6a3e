/*
 * Checks the hexadecimal text of a number at a fixed count of digits: short values are filled with
 * zeros on the left, wide ones lose their high digits.
 */
#include "platform/HexDigits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using platform::HexLetters;

TEST(HexDigits, GiveTheLastDigitsWithLeadingZerosInEitherCase)
{
    const struct {
        std::uint64_t value;
        // Also the exact length of the result: 0 at 3 digits gives "000".
        std::size_t count;
        HexLetters letters;
        std::string text;
    } cases[] = {
        {0x0a, 2, HexLetters::Lower, "0a"},
        {0xff, 2, HexLetters::Upper, "FF"},
        {0x9f, 4, HexLetters::Upper, "009F"},
        {0x8007000e, 8, HexLetters::Upper, "8007000E"},
        // A value wider than the digits asked for keeps its low digits.
        {0x123456789abcdef0, 6, HexLetters::Lower, "bcdef0"},
        {0xffffffffffffffff, 16, HexLetters::Lower, "ffffffffffffffff"},
        {0, 3, HexLetters::Lower, "000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::hexDigits(c.value, c.count, c.letters), c.text) << c.text;
}

}  // namespace

#include "config/IntegerLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

struct Accepted {
    std::string text;
    std::int32_t value;
};

std::ostream& operator<<(std::ostream& out, const Accepted& c)
{
    return out << "'" << c.text << "'";
}

class IntegerAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(IntegerAccepted, ParsesToItsValue)
{
    EXPECT_EQ(config::parseInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Decimal, IntegerAccepted,
                         testing::Values(Accepted{"0", 0}, Accepted{"-0", 0}, Accepted{"+0", 0}, Accepted{"2048", 2048},
                                         Accepted{" 2048", 2048}, Accepted{"   -17", -17}, Accepted{"+5", 5},
                                         Accepted{"007", 7}, Accepted{"2147483647", Largest},
                                         Accepted{"-2147483647", -Largest},
                                         Accepted{"000000000002147483647", Largest}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, IntegerAccepted,
                         testing::Values(Accepted{"$800", 2048}, Accepted{" $800", 2048}, Accepted{"$ff", 255},
                                         Accepted{"$FF", 255}, Accepted{"$aBc", 0xABC}, Accepted{"$0", 0},
                                         Accepted{"$00000001", 1}, Accepted{"$7FFFFFFF", Largest},
                                         Accepted{"$80000000", Smallest}, Accepted{"$FFFFFFFF", -1}));

class IntegerRejected : public testing::TestWithParam<std::string> {};

TEST_P(IntegerRejected, FailsNamingTheText)
{
    const std::string& text = GetParam();
    try {
        config::parseInteger(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const config::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Shape, IntegerRejected,
                         testing::Values("", " ", "2048 ", " 2048 ", "\t2048", "2048\t", "1 2", "1a", "0x10", "1.0",
                                         "--1", "+-1", "- 1", "+", "-"));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, IntegerRejected,
                         testing::Values("$", "$-1", "-$1", "+$1", "$G", "$8 ", "$$1", "$123456789", "$000000001"));

INSTANTIATE_TEST_SUITE_P(OutOfRange, IntegerRejected,
                         testing::Values("2147483648", "-2147483648", "+2147483648", "4294967297",
                                         "99999999999999999999999"));

// The 64-bit form that the size lines of UTF-8 packages take: the same syntax, wider limits.
struct LargeCase {
    std::string text;
    std::optional<std::int64_t> value;  // nothing: refused
};

std::ostream& operator<<(std::ostream& out, const LargeCase& c)
{
    return out << "'" << c.text << "'";
}

class LargeInteger : public testing::TestWithParam<LargeCase> {};

TEST_P(LargeInteger, ParsesToItsValueOrIsRefused)
{
    const LargeCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(config::parseLargeInteger(c.text), *c.value);
    } else {
        EXPECT_THROW(config::parseLargeInteger(c.text), config::ConversionError);
    }
}

constexpr std::int64_t LargestLarge = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Sizes, LargeInteger,
    testing::Values(LargeCase{"5368709120", 5368709120}, LargeCase{"2147483648", 2147483648},
                    LargeCase{" 9223372036854775807", LargestLarge}, LargeCase{"-9223372036854775807", -LargestLarge},
                    LargeCase{"9223372036854775808", std::nullopt}, LargeCase{"18446744073709551626", std::nullopt},
                    LargeCase{"99999999999999999999999", std::nullopt}, LargeCase{"$140000000", 5368709120},
                    LargeCase{"$7FFFFFFFFFFFFFFF", LargestLarge}, LargeCase{"$FFFFFFFFFFFFFFFF", -1},
                    LargeCase{"$8000000000000000", std::numeric_limits<std::int64_t>::min()},
                    LargeCase{"$FFFFFFFF", 4294967295}, LargeCase{"$10000000000000000", std::nullopt},
                    LargeCase{"5 GiB", std::nullopt}, LargeCase{"", std::nullopt}));

}  // namespace

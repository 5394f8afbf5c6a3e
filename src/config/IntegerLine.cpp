#include "config/IntegerLine.h"

#include <cstddef>

namespace config {

namespace {

// The limits of one width of integer: the largest magnitude of a decimal, the digits of a
// hexadecimal pattern.
struct Width {
    std::uint64_t largestMagnitude;
    std::size_t hexDigits;
};

constexpr Width Bits32{2147483647, 8};
constexpr Width Bits64{9223372036854775807, 16};

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit of either case, or -1 for any other character.
int hexDigitValue(char c)
{
    if (isDecimalDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The digits after "$" are a bit pattern of the width, so "$FFFFFFFF" is -1 in 32 bits.
std::int64_t parseHex(const std::string& text, std::size_t first, Width width)
{
    const std::size_t digits = text.size() - first;
    if (digits == 0 || digits > width.hexDigits) {
        throw ConversionError(text);
    }
    std::uint64_t pattern = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const int value = hexDigitValue(text[i]);
        if (value < 0) {
            throw ConversionError(text);
        }
        pattern = (pattern << 4) | static_cast<std::uint64_t>(value);
    }
    if (pattern <= width.largestMagnitude)
        return static_cast<std::int64_t>(pattern);
    // Spelled out because converting an out-of-range unsigned value is not portable before C++20:
    // the pattern less 2^bits, counted from the most negative value up.
    const std::uint64_t aboveLargest = pattern - width.largestMagnitude - 1;
    return -static_cast<std::int64_t>(width.largestMagnitude) - 1 + static_cast<std::int64_t>(aboveLargest);
}

// The magnitude is checked before every digit, so one more digit cannot wrap it past the check,
// whatever the length of the input; the same limit applies to both signs.
std::int64_t parseDecimal(const std::string& text, std::size_t first, Width width)
{
    const bool negative = text[first] == '-';
    if (negative || text[first] == '+') {
        ++first;
    }
    if (first == text.size()) {
        throw ConversionError(text);
    }
    std::uint64_t magnitude = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (!isDecimalDigit(text[i])) {
            throw ConversionError(text);
        }
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > (width.largestMagnitude - digit) / 10) {
            throw ConversionError(text);
        }
        magnitude = magnitude * 10 + digit;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

std::int64_t parse(const std::string& text, Width width)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        throw ConversionError(text);
    }
    if (text[first] == '$') {
        return parseHex(text, first + 1, width);
    }
    return parseDecimal(text, first, width);
}

}  // namespace

ConversionError::ConversionError(const std::string& text)
    : platform::Error("'" + text + "' is not a valid integer value")
{
}

std::int32_t parseInteger(const std::string& text)
{
    return static_cast<std::int32_t>(parse(text, Bits32));
}

std::int64_t parseLargeInteger(const std::string& text)
{
    return parse(text, Bits64);
}

}  // namespace config

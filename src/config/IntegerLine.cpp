#include "config/IntegerLine.h"

#include <cstddef>

namespace config {

namespace {

constexpr std::uint32_t LargestMagnitude = 2147483647;
constexpr std::size_t MaxHexDigits = 8;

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

// The digits after "$" are a bit pattern, so "$FFFFFFFF" is -1.
std::int32_t parseHex(const std::string& text, std::size_t first)
{
    const std::size_t digits = text.size() - first;
    if (digits == 0 || digits > MaxHexDigits) {
        throw ConversionError(text);
    }
    std::uint32_t pattern = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const int value = hexDigitValue(text[i]);
        if (value < 0) {
            throw ConversionError(text);
        }
        pattern = (pattern << 4) | static_cast<std::uint32_t>(value);
    }
    // Spelled out because converting an out-of-range unsigned value is not portable before C++20.
    const std::int64_t wrapped = pattern > LargestMagnitude
                                     ? static_cast<std::int64_t>(pattern) - (std::int64_t{1} << 32)
                                     : static_cast<std::int64_t>(pattern);
    return static_cast<std::int32_t>(wrapped);
}

// The magnitude is checked after every digit and held in 64 bits, so one more digit cannot wrap
// it past the check, whatever the length of the input; the same limit applies to both signs.
std::int32_t parseDecimal(const std::string& text, std::size_t first)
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
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > LargestMagnitude) {
            throw ConversionError(text);
        }
    }
    const auto value = static_cast<std::int32_t>(magnitude);
    return negative ? -value : value;
}

}  // namespace

ConversionError::ConversionError(const std::string& text)
    : platform::Error("'" + text + "' is not a valid integer value")
{
}

std::int32_t parseInteger(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        throw ConversionError(text);
    }
    if (text[first] == '$') {
        return parseHex(text, first + 1);
    }
    return parseDecimal(text, first);
}

}  // namespace config

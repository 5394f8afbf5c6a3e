#pragma once

#include "platform/Error.h"

#include <cstdint>
#include <string>

namespace config {

// A line that should hold an integer but does not: "'TEXT' is not a valid integer value".
class ConversionError : public platform::Error {
public:
    explicit ConversionError(const std::string& text);
};

// Parses the installer's integer syntax: optional leading blanks, then an optional "+" or "-"
// and decimal digits, or (without a sign) "$" and one to eight hexadecimal digits taken as a
// 32-bit pattern. Nothing may follow. Throws ConversionError.
std::int32_t parseInteger(const std::string& text);

// The same syntax in 64 bits: decimals up to 9,223,372,036,854,775,807 either way, and "$" with
// one to sixteen hexadecimal digits taken as a 64-bit pattern. Throws ConversionError.
std::int64_t parseLargeInteger(const std::string& text);

}  // namespace config

/*
 * Cuts a name down to its part before the first dot, without trailing blanks and in lower case,
 * then matches it whole against the fixed device names and the numbered ports.
 */
#include "platform/sim/DeviceNames.h"

#include "platform/AsciiCase.h"

#include <string>

namespace platform::sim {
namespace {

// A digit of a port's name: 0 to 9, or the superscripts one, two and three in UTF-8.
bool isPortDigit(std::string_view digit)
{
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\u00B9" || digit == "\u00B2" ||
           digit == "\u00B3";
}

}  // namespace

Device deviceNamed(std::string_view name)
{
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') {
        base.remove_suffix(1);
    }
    const std::string lower = lowerAscii(base);
    if (lower == "nul") {
        return Device::Null;
    }
    if (lower == "con" || lower == "conin$" || lower == "conout$") {
        return Device::Console;
    }
    if (lower == "aux" || lower == "prn") {
        return Device::Port;
    }
    const bool portPrefix = lower.rfind("com", 0) == 0 || lower.rfind("lpt", 0) == 0;
    // Everything after the prefix must be one digit: "com1" leaves "1" and is a port, while
    // "com10" leaves "10" and "com" leaves nothing, so both are ordinary names.
    return portPrefix && lower.size() >= 4 && isPortDigit(std::string_view(lower).substr(3)) ? Device::Port
                                                                                             : Device::None;
}

}  // namespace platform::sim

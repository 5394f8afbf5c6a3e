#include "platform/sim/DeviceNames.h"

#include "platform/AsciiCase.h"

#include <string>

namespace platform::sim {
namespace {

bool isPortDigit(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case 0xB9:
    case 0xB2:
    case 0xB3: return true;
    default: return c >= '0' && c <= '9';
    }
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
    return portPrefix && lower.size() == 4 && isPortDigit(lower[3]) ? Device::Port : Device::None;
}

}  // namespace platform::sim

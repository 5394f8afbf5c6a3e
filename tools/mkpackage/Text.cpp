#include "Text.h"

#include <algorithm>

namespace mkpackage {

bool isPrintableAscii(char c)
{
    return c >= 0x20 && c <= 0x7e;
}

std::string::size_type firstUnprintable(const std::string& text)
{
    const auto found = std::find_if_not(text.begin(), text.end(), isPrintableAscii);
    return found == text.end() ? std::string::npos : static_cast<std::string::size_type>(found - text.begin());
}

std::string byteName(char c)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(c);
    return std::string("0x") + digits[value >> 4] + digits[value & 0x0f];
}

std::string counted(long long count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string quoted(const std::string& text)
{
    std::string result = "'";
    for (char c : text)
        result += isPrintableAscii(c) ? std::string(1, c) : "\\x" + byteName(c).substr(2);
    return result + "'";
}

}  // namespace mkpackage

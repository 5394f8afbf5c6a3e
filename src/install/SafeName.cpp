#include "install/SafeName.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"

#include <algorithm>
#include <array>

namespace install {

namespace {

// The digits that make COM and LPT port names: 0 to 9, and the superscripts one, two and three,
// which Windows reads as digits too, in UTF-8 or as the Western code page's bytes.
bool isPortDigit(const std::string& digit)
{
    static const std::array<std::string, 6> superscripts{"\u00B9", "\u00B2", "\u00B3", "\xB9", "\xB2", "\xB3"};
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') ||
           std::find(superscripts.begin(), superscripts.end(), digit) != superscripts.end();
}

// Windows sends a name to a device, in every folder, when its part before the first dot, with
// the blanks that Windows drops from its end, is a device's name: "NUL .txt" is the NUL device.
bool isDeviceName(const std::string& component)
{
    static const std::array<std::string, 6> plain{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    std::string stem = platform::upperAscii(component.substr(0, component.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (std::find(plain.begin(), plain.end(), stem) != plain.end())
        return true;
    return (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           isPortDigit(stem.substr(3));
}

bool isForbiddenCharacter(unsigned char c)
{
    return c < 0x20 || c == 0x7f || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
           c == '/';
}

bool isSafeComponent(const std::string& component)
{
    if (component.empty() || component == "." || component == "..")
        return false;
    if (component.back() == '.' || component.back() == ' ')
        return false;
    return !isDeviceName(component);
}

}  // namespace

bool isSafeName(const std::string& name, NameUse use)
{
    std::string path = name;
    if (use == NameUse::InstallFolder && !path.empty() && path.back() == '\\')
        path.pop_back();
    if (path.empty())
        return use == NameUse::InstallFolder || use == NameUse::Group;
    if (std::any_of(path.begin(), path.end(),
                    [](char c) { return isForbiddenCharacter(static_cast<unsigned char>(c)); }))
        return false;
    // Splitting on "\" also refuses a leading "\" (rooted, or "\\server\share") as an empty
    // first component; a drive ("C:") was already refused for its ":".
    std::string::size_type start = 0;
    for (;;) {
        const auto end = path.find('\\', start);
        if (!isSafeComponent(path.substr(start, end == std::string::npos ? std::string::npos : end - start)))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

void requireSafeName(const std::string& name, NameUse use)
{
    if (!isSafeName(name, use))
        throw platform::IoError(platform::IoError::PathNotFound);
}

}  // namespace install

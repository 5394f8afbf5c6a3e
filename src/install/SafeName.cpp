#include "install/SafeName.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <array>

namespace install {

namespace {

// The digits that make COM and LPT port names: 0 to 9, and the superscripts one, two and
// three, which Windows reads as digits too.
bool isPortDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3';
}

// Windows sends a name to a device, in every folder, when its part before the first dot, with
// the blanks that Windows drops from its end, is a device's name: "NUL .txt" is the NUL device.
// Names are UTF-8, and the stem is judged by its characters, so "COM\u00B9" is a port too.
bool isDeviceName(const std::string& component)
{
    static const std::array<std::string, 6> plain{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    std::string stem = platform::upperAscii(component.substr(0, component.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (std::find(plain.begin(), plain.end(), stem) != plain.end())
        return true;
    const std::u32string characters = platform::utf8::codePoints(stem);
    return characters.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           isPortDigit(characters[3]);
}

// Control characters are C0 and C1 alike: a name from an 8-bit package may hold a C1 control
// once converted, as code page 1252 turns its unused bytes into them.
bool isForbiddenCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
           c == '>' || c == '|' || c == '/';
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
    // Malformed bytes read as U+FFFD, an ordinary character: every package's lines are UTF-8
    // once loaded, and the sim and Windows refuse what is not.
    const std::u32string characters = platform::utf8::codePoints(path);
    if (std::any_of(characters.begin(), characters.end(), isForbiddenCharacter))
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

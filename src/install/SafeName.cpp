#include "install/SafeName.h"

#include "platform/Error.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace install {

namespace {

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Windows maps these names to devices in every folder, with any extension.
bool isDeviceName(const std::string& component)
{
    static const std::array<std::string, 6> plain{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    const std::string stem = upper(component.substr(0, component.find('.')));
    if (std::find(plain.begin(), plain.end(), stem) != plain.end())
        return true;
    return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}

bool isForbiddenCharacter(unsigned char c)
{
    return c < 0x20 || c == 0x7f || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
           c == '|' || c == '/';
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
    if (std::any_of(path.begin(), path.end(), [](char c) { return isForbiddenCharacter(static_cast<unsigned char>(c)); }))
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

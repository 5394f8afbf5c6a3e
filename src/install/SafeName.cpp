#include "install/SafeName.h"

#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/Utf8.h"
#include "platform/WindowsNames.h"

#include <algorithm>
#include <vector>

namespace install {

namespace {

bool isSafeComponent(const std::string& component)
{
    if (component.empty() || component == "." || component == "..")
        return false;
    if (component.back() == '.' || component.back() == ' ')
        return false;
    return !platform::isDeviceName(component);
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
    if (std::any_of(characters.begin(), characters.end(), platform::isForbiddenInName))
        return false;
    // Splitting on "\" also refuses a leading "\" (rooted, or "\\server\share") as an empty
    // first component; a drive ("C:") was already refused for its ":".
    const std::vector<std::string> components = platform::namesOf(path);
    return std::all_of(components.begin(), components.end(), isSafeComponent);
}

void requireSafeName(const std::string& name, NameUse use)
{
    if (!isSafeName(name, use))
        throw platform::IoError(platform::WindowsError::PathNotFound);
}

}  // namespace install

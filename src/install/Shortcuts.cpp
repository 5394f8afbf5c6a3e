#include "install/Shortcuts.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/CreateLink.h"
#include "install/SafeName.h"

namespace install {

std::string linkNameFor(const std::string& target)
{
    const auto dot = target.rfind('.');
    if (dot == std::string::npos || target.find_first_of("\\:", dot) != std::string::npos)
        return target + ".lnk";
    return target.substr(0, dot) + ".lnk";
}

void createShortcuts(platform::Platform& platform, const config::ConfigList& list, const std::string& installPath,
                     const InstallScope& scope)
{
    for (std::size_t line = config::lines::FirstShortcut; line <= config::lines::LastShortcut; ++line) {
        const std::string target = list.line(line);
        if (target.empty())
            continue;
        requireSafeName(target, NameUse::Shortcut);
        createLink(platform, list.line(config::lines::Group), installPath + target, "", installPath,
                   linkNameFor(target), scope);
    }
}

}  // namespace install

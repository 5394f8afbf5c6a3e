#include "ui/ShortenPath.h"

#include <vector>

namespace ui {

namespace {

constexpr char Ellipsis[] = "...";

}  // namespace

std::string shortenPath(const std::string& path, int maxWidth, const std::function<int(const std::string&)>& width)
{
    if (width(path) <= maxWidth)
        return path;

    // The drive ("C:") stays; folders after it give way one by one from the left.
    const auto firstSeparator = path.find('\\');
    if (firstSeparator == std::string::npos)
        return path;
    const std::string drive = path.substr(0, firstSeparator);
    std::vector<std::string::size_type> separators;
    for (auto at = path.find('\\', firstSeparator + 1); at != std::string::npos; at = path.find('\\', at + 1))
        separators.push_back(at);
    // A root or a folder right under it has nothing to give way.
    if (separators.empty() && firstSeparator + 1 >= path.size())
        return path;
    for (const auto at : separators) {
        const std::string candidate = drive + "\\" + Ellipsis + path.substr(at);
        if (width(candidate) <= maxWidth)
            return candidate;
    }

    const std::string lastName = path.substr(path.rfind('\\') + 1);
    std::string candidate = std::string(Ellipsis) + "\\" + lastName;
    while (width(candidate) > maxWidth && candidate.size() > sizeof Ellipsis)
        candidate.pop_back();
    return candidate;
}

}  // namespace ui

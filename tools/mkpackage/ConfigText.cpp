#include "ConfigText.h"

#include "Refusal.h"
#include "Text.h"
#include "config/ConfigList.h"
#include "package/ChecksumList.h"
#include "package/PackageText.h"

namespace mkpackage {

std::string configText(const PackagePlan& plan, const std::vector<platform::Sha256Digest>& digests)
{
    std::vector<std::string> lines = plan.configLines;
    lines.push_back(package::Utf8Marker);
    lines.insert(lines.end(), plan.propertyLines.begin(), plan.propertyLines.end());
    for (const auto& line : package::checksumLines(digests))
        lines.push_back(line);
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

void requireLoadableConfig(const PackagePlan& plan)
{
    const std::size_t bytes = configText(plan, std::vector<platform::Sha256Digest>(plan.files.size())).size();
    if (bytes > config::ConfigList::MaxFileBytes)
        throw Refusal("config.txt would take " + counted(static_cast<long long>(bytes), "byte") +
                      ", and the installer loads one of at most " +
                      counted(static_cast<long long>(config::ConfigList::MaxFileBytes), "byte") +
                      " (" + std::to_string(config::ConfigList::MaxFileBytes >> 20) + " MiB); it would say that the package is damaged. Pack fewer files, or give them "
                      "shorter paths.");
}

}  // namespace mkpackage

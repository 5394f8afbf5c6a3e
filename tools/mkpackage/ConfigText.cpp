#include "ConfigText.h"

#include "Refusal.h"
#include "Text.h"
#include "config/ConfigList.h"
#include "package/PackageDescription.h"

namespace mkpackage {

std::string configText(const PackagePlan& plan, const std::vector<platform::Sha256Digest>& digests)
{
    package::PackageContents contents = plan.contents;
    contents.digests = digests;
    return package::formatPackage(contents);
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

#include "app/PackageFacts.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "package/PackageProperties.h"
#include "package/PackageSource.h"

namespace setup {

const std::string& PackageFacts::programName()
{
    return read().programName;
}

bool PackageFacts::x64()
{
    return read().x64;
}

const FoundPackageFacts& PackageFacts::read()
{
    if (read_)
        return *read_;
    read_.emplace();
    try {
        config::ConfigList list;
        package::openOwnPackage(platform_)->loadConfig(list, platform_);
        read_->programName = list.line(config::lines::ProgramName);
        read_->x64 = package::isX64Package(list);
    } catch (const std::exception&) {
        // The defaults stand; see the header.
    }
    return *read_;
}

}  // namespace setup

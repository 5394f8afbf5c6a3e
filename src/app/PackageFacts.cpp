#include "app/PackageFacts.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "package/PackageProperties.h"
#include "package/PackageSource.h"

namespace setup {

PackageFacts readPackageFacts(platform::Platform& platform)
{
    PackageFacts facts;
    try {
        config::ConfigList list;
        package::openOwnPackage(platform)->loadConfig(list, platform);
        facts.programName = list.line(config::lines::ProgramName);
        facts.x64 = package::isX64Package(list);
    } catch (const std::exception&) {
        // The defaults stand for what was not read; see the header.
    }
    return facts;
}

}  // namespace setup

#include "install/LogPlace.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/UninstallEntry.h"

#include <vector>

namespace install {

namespace {

std::vector<std::string> destinations(const config::ConfigList& list, const std::string& installPath)
{
    std::vector<std::string> paths{installPath + "config.txt", installPath + UninstallerName};
    for (std::int64_t file = 1; file <= list.integer(config::lines::FileCount); ++file)
        paths.push_back(installPath + list.line(config::lines::fileName(file)));
    return paths;
}

}  // namespace

void requireLogElsewhere(platform::Platform& platform, const config::ConfigList& list, const std::string& installPath,
                         const platform::FileIdentity& log)
{
    for (const std::string& path : destinations(list, installPath)) {
        if (platform.identity(path) == log)
            throw LogInTheWay("The log " + path + " is a file that the install writes; choose another name for the log");
    }
}

}  // namespace install

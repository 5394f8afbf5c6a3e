#include "install/LogPlace.h"

#include "install/FolderRecord.h"
#include "install/UninstallEntry.h"
#include "package/PackedFiles.h"

#include <vector>

namespace install {

namespace {

std::vector<std::string> destinations(const package::PackedFiles& files, const std::string& installPath)
{
    std::vector<std::string> paths{installPath + RecordName, installPath + UninstallerName,
                                   installPath + FolderRecordName};
    const std::int32_t count = files.count();
    for (std::int64_t file = 1; file <= count; ++file)
        paths.push_back(installPath + files.name(file));
    return paths;
}

}  // namespace

void requireLogElsewhere(platform::Platform& platform, const package::PackedFiles& files,
                         const std::string& installPath, const platform::FileIdentity& log)
{
    // A folder that holds nothing, as a fresh install's does, holds no log: the identities of a
    // large package's destinations are not worth asking for then.
    if (platform.directoryEntries(installPath).empty())
        return;
    for (const std::string& path : destinations(files, installPath)) {
        if (platform.identity(path) == log)
            throw LogInTheWay("The log " + path + " is a file that the install writes; choose another name for the log");
    }
}

}  // namespace install

#include "install/FolderRecord.h"

#include "config/ConfigList.h"
#include "install/LongPath.h"
#include "install/PartialFile.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

namespace install {

void saveFolderRecord(platform::Platform& platform, const std::string& installPath,
                      const std::vector<std::string>& folders)
{
    const std::string path = installPath + FolderRecordName;
    if (folders.empty()) {
        // An earlier version's record would name folders that this install does not have.
        if (platform.attributes(path))
            platform.removeFileIn(installPath, FolderRecordName);
        return;
    }
    std::string text;
    for (const std::string& folder : folders)
        text += folder + "\r\n";
    namingLongPath(path, [&] { saveWhole(platform, text, path); });
}

std::vector<std::string> readFolderRecord(platform::Platform& platform, const std::string& installPath)
{
    const std::string path = installPath + FolderRecordName;
    if (!platform.attributes(path))
        return {};
    config::ConfigList record;
    record.load(platform, path);
    std::vector<std::string> folders;
    for (std::size_t line = 0; line < record.count(); ++line) {
        if (!record.line(line).empty())
            folders.push_back(record.line(line));
    }
    return folders;
}

}  // namespace install

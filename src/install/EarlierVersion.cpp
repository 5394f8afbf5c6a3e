#include "install/EarlierVersion.h"

#include "config/ConfigList.h"
#include "install/UninstallEntry.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

#include <algorithm>

namespace install {

namespace {

// What Windows answers for a folder that still holds something (ERROR_DIR_NOT_EMPTY).
constexpr int DirectoryNotEmpty = 145;

bool namedIn(const std::vector<std::string>& paths, const std::string& path)
{
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& known) { return platform::sameNameIgnoringCase(known, path); });
}

std::string folderOf(const std::string& path)
{
    return path.substr(0, path.rfind('\\') + 1);
}

std::string nameOf(const std::string& path)
{
    return path.substr(folderOf(path).size());
}

}  // namespace

std::optional<EarlierVersion> findEarlierVersion(platform::Platform& platform, const config::ConfigList& list,
                                                 const std::string& installPath, const RunNote& note)
{
    if (!hasOwnFolder(list) || !platform.attributes(installPath + RecordName))
        return std::nullopt;
    try {
        EarlierVersion earlier{checkRecord(loadRecord(platform, installPath), installPath), {}};
        earlier.madeFolders = madeFolders(platform, earlier.record);
        // Read deepest first, for removing; kept in the order made, for the new record.
        std::reverse(earlier.madeFolders.begin(), earlier.madeFolders.end());
        return earlier;
    } catch (const NoRecord& damaged) {
        note("The files of the earlier version were kept: " + std::string(damaged.what()));
        return std::nullopt;
    }
}

std::vector<std::string> foldersMadeSoFar(const EarlierVersion& earlier, const UninstallRecord& next,
                                          const std::vector<std::string>& madeNow)
{
    std::vector<std::string> made;
    for (const std::string& folder : earlier.madeFolders)
        if (namedIn(next.folders, folder))
            made.push_back(folder);
    made.insert(made.end(), madeNow.begin(), madeNow.end());
    return made;
}

void removeLeftovers(platform::Platform& platform, const EarlierVersion& earlier, const UninstallRecord& next,
                     const RunNote& note)
{
    const std::string& installPath = next.installPath;
    for (const std::string& file : earlier.record.files) {
        if (namedIn(next.files, file))
            continue;
        try {
            platform.removeFileIn(installPath + folderOf(file), nameOf(file));
        } catch (const platform::IoError& error) {
            if (error.code() != platform::IoError::FileNotFound)
                note("Kept from the earlier version: " + installPath + file + " (" + error.what() + ")");
        }
    }
    // Deepest first, so that a folder emptied by the one inside it going can go too.
    for (auto folder = earlier.madeFolders.rbegin(); folder != earlier.madeFolders.rend(); ++folder) {
        if (namedIn(next.folders, *folder) || !platform.directoryExists(installPath + *folder))
            continue;
        try {
            platform.removeFolderIn(installPath + folderOf(*folder), nameOf(*folder));
        } catch (const platform::IoError& error) {
            const std::string why = error.code() == DirectoryNotEmpty ? "it holds other files" : error.what();
            note("Kept from the earlier version: " + installPath + *folder + "\\ (" + why + ")");
        }
    }
}

}  // namespace install

#pragma once

#include "install/InstallScope.h"
#include "install/SavedRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace package {
class PackageDescription;
}
namespace platform {
class Platform;
}

namespace install {

// A line for the run's log.
using RunNote = std::function<void(const std::string& line)>;

// What an earlier install of the same product left in the install folder, as its saved record
// tells it: the same program in the same folder is listed under the same uninstall entry.
struct EarlierVersion {
    UninstallRecord record;
    // The folders that the earlier installs made, in the order made.
    std::vector<std::string> madeFolders;
};

// Reads the record that `installPath` (ending in "\") holds before the copy, for an install of
// `list` into a folder of its own. Nothing when there is none or the install has no folder of its
// own. A record that cannot be read, is damaged or names a path outside its folder gives nothing
// too, and `note` is told that the earlier version's files are kept and why: nothing is removed
// on the word of a record that cannot be trusted.
std::optional<EarlierVersion> findEarlierVersion(platform::Platform& platform, const package::PackageDescription& package,
                                                 const std::string& installPath, const RunNote& note);

// The folders for the new folder record: those that the earlier installs made and the new
// package still names or needs, in the order made, then `madeNow`.
std::vector<std::string> foldersMadeSoFar(const EarlierVersion& earlier, const UninstallRecord& next,
                                          const std::vector<std::string>& madeNow);

// Removes what the earlier version had and the new one, `next`, does not: its shortcuts in the
// scope's Programs folder, its files, then its folders when nothing is left in them, never
// through a link. Nothing else goes, so a file that the user added stays, and so does the folder
// that holds it. A removal that fails is noted and the run goes on: the new version is installed
// already.
void removeLeftovers(platform::Platform& platform, const EarlierVersion& earlier, const UninstallRecord& next,
                     const InstallScope& scope, const RunNote& note);

}  // namespace install

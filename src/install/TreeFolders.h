#pragma once

#include <string>
#include <set>
#include <utility>
#include <vector>

namespace platform {
class Platform;
}

namespace install {

// Makes the folders inside the install folder that the table's entries need, each at most once,
// and keeps the names of those this run made, in the order made (each after the folder it lies
// in). A folder that exists already is taken as it is; a file in a folder's place fails with the
// system's error.
class TreeFolders {
public:
    TreeFolders(platform::Platform& platform, std::string installPath)
        : platform_(platform), installPath_(std::move(installPath))
    {
    }

    // Makes the folders that the path `path` (inside the install folder) lies in, outermost first.
    void makeFoldersFor(const std::string& path);
    // Makes the folder `path` itself, after those it lies in.
    void makeFolder(const std::string& path);

    // The folders made, as paths inside the install folder without a final "\".
    const std::vector<std::string>& made() const { return made_; }

private:
    void makeOne(const std::string& folder);

    platform::Platform& platform_;
    const std::string installPath_;
    // The folders known to be there, by the name Windows compares them by.
    std::set<std::string> present_;
    std::vector<std::string> made_;
};

}  // namespace install

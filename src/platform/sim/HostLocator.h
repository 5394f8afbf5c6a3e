#pragma once

#include "platform/sim/FolderNameCache.h"
#include "platform/sim/WindowsPath.h"

#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>

namespace platform::sim {

// Where a Windows path lands among the host folders.
struct HostEntry {
    enum class Kind {
        MissingFolder,  // the drive is not mapped, or a folder on the way is missing or a file
        Missing,        // everything up to the last name exists; the last name does not
        File,
        Directory,
    };

    Kind kind = Kind::MissingFolder;

    // The host path, in the host's case for the names that exist; for a missing entry, where
    // it would be made.
    std::string path;

    // The entry's status; for a missing entry, that of the folder that would hold it.
    struct stat status {};
};

// Maps Windows paths onto the host folders that stand for the drives, matching names without
// regard to case as Windows does, while the host's own names keep their case.
class HostLocator {
public:
    // The host folder of each drive, by lower-case letter.
    explicit HostLocator(std::map<char, std::string> driveFolders);

    HostEntry locate(const WindowsPath& path);

    // Tells the locator that the sim has made the missing entry `made`.
    void created(const HostEntry& made);
    // Tells the locator that the sim has renamed the file `from` to `to` (an existing file it
    // replaced, or a missing entry); `folderStatus` is the status of `from`'s folder before.
    void renamed(const HostEntry& from, const HostEntry& to, const struct stat& folderStatus);
    // Tells the locator that the sim has deleted the entry `gone`.
    void removed(const HostEntry& gone);

    // Tells the locator that the sim has removed the file `gone`; `folderStatus` is the status
    // of its folder before.
    void removed(const HostEntry& gone, const struct stat& folderStatus);

private:
    // The host path of the name in `folder` that matches `name` but for case, and its status
    // in `status`; nothing when there is none.
    std::optional<std::string> findByCase(const std::string& folder, const struct stat& folderStatus,
                                          const std::string& name, struct stat& status);

    // Looks the names of `path` up one by one, from its drive's host folder `folder` down.
    HostEntry walk(std::string folder, struct stat folderStatus, const WindowsPath& path);

    std::map<char, std::string> driveFolders_;
    FolderNameCache names_;
};

}  // namespace platform::sim

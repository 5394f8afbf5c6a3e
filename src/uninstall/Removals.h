#pragma once

#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace uninstall {

// Removals that go on past a failure, keeping each failure, with what the user can do about
// it, for the closing message. Nothing is removed through a link, and no folder that holds
// anything.
class Removals {
public:
    explicit Removals(platform::Platform& platform) : platform_(platform) {}

    // Removes the file at `path` below `root` (Platform::removeFileIn); a file that is already
    // gone counts as removed.
    void removeFileIn(const std::string& root, const std::string& path);

    // Records the failure that removing the read-only file `name` in `folder` would meet, ahead
    // of a removal that must not fail half way.
    void requireWritable(const std::string& folder, const std::string& name);

    // True when `folder` holds nothing, or nothing but the file `goingLater` (any letter case).
    bool holdsNothingBut(const std::string& folder, const std::string& goingLater) const;

    // Removes the folder `folder` (ending in "\") when it exists and holds nothing; no link is
    // followed at its own place.
    void removeFolderIfEmpty(const std::string& folder);

    // The same for the folder at `path` below `root`, with no link followed on the way from it.
    void removeFolderIfEmpty(const std::string& root, const std::string& path);

    // Keeps the failure `cause` of removing `what`, and `advice`, when there is any: what the
    // user can do before starting the uninstaller again, in lower case.
    void failed(const std::string& what, const std::string& cause, const std::string& advice = {});

    bool anyFailed() const { return !failures_.empty(); }

    // The closing message of a run that could not remove everything of `programName`.
    std::string incompleteMessage(const std::string& programName) const;

private:
    // True, after recording the failure, when the file at `path` is read-only.
    bool failedAsReadOnly(const std::string& path, const std::string& cause);

    platform::Platform& platform_;
    std::vector<std::string> failures_;
    std::vector<std::string> advice_;
};

}  // namespace uninstall

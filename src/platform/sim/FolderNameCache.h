#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace platform::sim {

// Finds a host name that matches a Windows name but for case, without listing a folder on every
// lookup: each folder is listed once, on first need, and kept up to date by the sim's own
// creates. A folder changed behind the sim's back is listed again when its modification time
// or identity differs from the listing's; a change within the same tick of the host's clock as
// the one before it can go unnoticed.
class FolderNameCache {
public:
    // The name in host folder `folder` that Windows takes for `name`, the same but for case (see
    // platform/UnicodeCase.h), if any.
    // `folderStatus` is the folder's status, taken just now.
    std::optional<std::string> find(const std::string& folder, const struct stat& folderStatus,
                                    const std::string& name);

    // Records that the sim created `name` in `folder`, whose status before that was
    // `statusBefore`.
    void added(const std::string& folder, const struct stat& statusBefore, const std::string& name);

    // Records that the sim renamed `from` in `folder` to `to`, over an entry of that name if there
    // was one; the folder's status before that was `statusBefore`. A folder of thousands of files
    // is then not listed again after each of them.
    void renamed(const std::string& folder, const struct stat& statusBefore, const std::string& from,
                 const std::string& to);

    // Records that the sim deleted an entry of `folder`: it is listed afresh on next need.
    void forget(const std::string& folder) { listings_.erase(folder); }

private:
    struct Listing {
        dev_t device;
        ino_t inode;
        timespec modified;
        // Host names by their upper-cased spelling.
        std::unordered_map<std::string, std::string> byCaseKey;

        bool describes(const struct stat& status) const;
    };

    static Listing list(const std::string& folder, const struct stat& status);

    // The listing of `folder`, brought up to the folder's new time after the sim's own change,
    // for the caller to change likewise; nothing when it must be listed afresh instead.
    Listing* followChange(const std::string& folder, const struct stat& statusBefore);

    std::unordered_map<std::string, Listing> listings_;
};

}  // namespace platform::sim

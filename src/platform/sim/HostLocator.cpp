/*
 * Finds the host entry for a Windows path, trying the cheap guesses first: the path as written,
 * then its folder as written with only the last name matched by case, then a walk that matches
 * every name. The case matching relies on cached folder listings in names_. After the sim changes
 * a folder it reports this through created, renamed or removed, which update or drop the listings
 * concerned.
 */
#include "platform/sim/HostLocator.h"

#include "platform/AsciiCase.h"

namespace platform::sim {
namespace {

std::string join(std::string folder, const std::vector<std::string>& names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        folder += '/';
        folder += names[i];
    }
    return folder;
}

HostEntry existing(std::string path, const struct stat& status)
{
    const auto kind = S_ISDIR(status.st_mode) ? HostEntry::Kind::Directory : HostEntry::Kind::File;
    return HostEntry{kind, std::move(path), status};
}

}  // namespace

HostLocator::HostLocator(std::map<char, std::string> driveFolders) : driveFolders_(std::move(driveFolders))
{
}

HostEntry HostLocator::locate(const WindowsPath& path)
{
    const auto drive = driveFolders_.find(lowerAscii(path.drive));
    if (drive == driveFolders_.end()) {
        return HostEntry{};
    }
    const std::string& root = drive->second;
    const auto& names = path.names;
    struct stat status {};

    // Programs mostly write names in the case they have on disk, so the path as written is
    // tried first, then its folder as written; only then is it looked up name by name.
    std::string exact = join(root, names, names.size());
    if (stat(exact.c_str(), &status) == 0) {
        return existing(std::move(exact), status);
    }
    if (!names.empty()) {
        const std::string folder = join(root, names, names.size() - 1);
        if (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            struct stat entryStatus {};
            if (auto found = findByCase(folder, status, names.back(), entryStatus)) {
                return existing(std::move(*found), entryStatus);
            }
            // The status here is the folder's, taken before anything is made in it; created()
            // later hands it to the cache as the state before the change.
            return HostEntry{HostEntry::Kind::Missing, std::move(exact), status};
        }
    }
    // The walk takes for granted that it starts in an existing folder whose status is known.
    if (stat(root.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return HostEntry{};
    }
    return walk(root, status, path);
}

std::optional<std::string> HostLocator::findByCase(const std::string& folder, const struct stat& folderStatus,
                                                   const std::string& name, struct stat& status)
{
    const auto hostName = names_.find(folder, folderStatus, name);
    if (!hostName) {
        return std::nullopt;
    }
    std::string path = folder + '/' + *hostName;
    // A listed name can still fail here, as a dangling symbolic link does; it then counts as no
    // match.
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return path;
}

HostEntry HostLocator::walk(std::string folder, struct stat folderStatus, const WindowsPath& path)
{
    const auto& names = path.names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        struct stat status {};
        std::string candidate = folder + '/' + names[i];
        if (stat(candidate.c_str(), &status) != 0) {
            auto found = findByCase(folder, folderStatus, names[i], status);
            if (!found) {
                // Only a missing last name can be created. For C:\a\b\c, a missing "c" gives
                // Missing with the status of "b", while a missing "b" gives MissingFolder.
                return last ? HostEntry{HostEntry::Kind::Missing, std::move(candidate), folderStatus} : HostEntry{};
            }
            candidate = std::move(*found);
        }
        if (last) {
            return existing(std::move(candidate), status);
        }
        if (!S_ISDIR(status.st_mode)) {
            return HostEntry{};
        }
        folder = std::move(candidate);
        // The status must move along with the folder, because the cache compares it with its
        // listing to tell whether that is still current.
        folderStatus = status;
    }
    return existing(std::move(folder), folderStatus);
}

// Expects the entry as locate returned it before the creation, with the folder's earlier status. A
// status taken afterwards would not match the listing, which would then be dropped.
void HostLocator::created(const HostEntry& made)
{
    const auto slash = made.path.rfind('/');
    names_.added(made.path.substr(0, slash), made.status, made.path.substr(slash + 1));
}

void HostLocator::renamed(const HostEntry& from, const HostEntry& to, const struct stat& folderStatus)
{
    const auto slash = from.path.rfind('/');
    const std::string folder = from.path.substr(0, slash);
    const auto toSlash = to.path.rfind('/');
    // The one status given belongs to the source folder, so a move between folders cannot update
    // both listings; both are dropped instead.
    if (to.path.compare(0, toSlash, folder) != 0 || toSlash != slash) {
        removed(from);
        names_.forget(to.path.substr(0, toSlash));
        return;
    }
    names_.renamed(folder, folderStatus, from.path.substr(slash + 1), to.path.substr(toSlash + 1));
}

// Drops the whole listing, not just one name: a listing keeps one host name per case-blind
// spelling, so the entry now gone may have hidden another.
void HostLocator::removed(const HostEntry& gone)
{
    names_.forget(gone.path.substr(0, gone.path.rfind('/')));
}

}  // namespace platform::sim

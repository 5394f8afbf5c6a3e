#include "platform/sim/FolderNameCache.h"

#include "platform/AsciiCase.h"
#include "platform/UnicodeCase.h"
#include "platform/Utf8.h"
#include "platform/sim/HostFolderEntries.h"

#include <algorithm>

namespace platform::sim {
namespace {

bool isAscii(const std::string& name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Names match as Windows matches them, letter by letter through its upper-casing table. A host
// name that is not UTF-8 (made behind the sim's back) cannot be a Windows name's spelling; it
// matches only itself. Most names are ASCII, whose letters need no table: reading every name
// through the table made the 20,000-file install of bench/extract.sh measurably slower.
std::string caseKey(const std::string& name)
{
    if (isAscii(name))
        return upperAscii(name);
    return utf8::isWellFormed(name) ? upperCaseName(name) : name;
}

}  // namespace

bool FolderNameCache::Listing::describes(const struct stat& status) const
{
    return device == status.st_dev && inode == status.st_ino && modified.tv_sec == status.st_mtim.tv_sec &&
           modified.tv_nsec == status.st_mtim.tv_nsec;
}

FolderNameCache::Listing FolderNameCache::list(const std::string& folder, const struct stat& status)
{
    Listing listing{status.st_dev, status.st_ino, status.st_mtim, {}};
    forEachEntry(folder, [&listing](const dirent& entry) {
        const std::string name = entry.d_name;
        // Host names that differ only in case all match; the smallest wins, so that the
        // choice does not depend on the order in which the host lists them.
        const auto [slot, inserted] = listing.byCaseKey.emplace(caseKey(name), name);
        if (!inserted && name < slot->second) {
            slot->second = name;
        }
    });
    return listing;
}

std::optional<std::string> FolderNameCache::find(const std::string& folder, const struct stat& folderStatus,
                                                 const std::string& name)
{
    auto listing = listings_.find(folder);
    if (listing == listings_.end() || !listing->second.describes(folderStatus)) {
        listing = listings_.insert_or_assign(folder, list(folder, folderStatus)).first;
    }
    const auto& names = listing->second.byCaseKey;
    const auto match = names.find(caseKey(name));
    if (match == names.end()) {
        return std::nullopt;
    }
    return match->second;
}

void FolderNameCache::added(const std::string& folder, const struct stat& statusBefore, const std::string& name)
{
    if (Listing* listing = followChange(folder, statusBefore)) {
        listing->byCaseKey.emplace(caseKey(name), name);
    }
}

void FolderNameCache::renamed(const std::string& folder, const struct stat& statusBefore, const std::string& from,
                              const std::string& to)
{
    if (Listing* listing = followChange(folder, statusBefore)) {
        listing->byCaseKey.erase(caseKey(from));
        // A replaced entry keeps its spelling on the host, which the rename took over.
        listing->byCaseKey.emplace(caseKey(to), to);
    }
}

FolderNameCache::Listing* FolderNameCache::followChange(const std::string& folder, const struct stat& statusBefore)
{
    const auto listing = listings_.find(folder);
    if (listing == listings_.end()) {
        return nullptr;
    }
    struct stat statusAfter {};
    // A listing that was already out of date, or a folder that cannot be looked at now, is
    // dropped and made afresh on its next use.
    if (!listing->second.describes(statusBefore) || stat(folder.c_str(), &statusAfter) != 0) {
        listings_.erase(listing);
        return nullptr;
    }
    listing->second.modified = statusAfter.st_mtim;
    return &listing->second;
}

}  // namespace platform::sim

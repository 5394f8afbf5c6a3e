/*
 * Reads one folder of the source tree through std::filesystem, using the error_code overloads so
 * that a failed call becomes a value rather than an exception. An entry that cannot be examined is
 * still listed, for the caller to judge.
 */
#include "SourceListing.h"

#include <fstream>

namespace mkpackage::host {

namespace fs = std::filesystem;

namespace {

ListedEntry listed(const fs::directory_entry& entry)
{
    ListedEntry listed;
    listed.name = entry.path().filename().string();
    listed.path = entry.path();
    std::error_code error;
    listed.link = entry.is_symlink(error);
    // Both tests follow links, so a link to a folder is a Folder with `link` set, and one that
    // leads nowhere stays Other.
    if (entry.is_directory(error))
        listed.kind = ListedEntry::Kind::Folder;
    else if (entry.is_regular_file(error))
        listed.kind = ListedEntry::Kind::File;
    // The walk compares where links and folders lead; a plain file's own path is enough.
    if (listed.link || listed.kind == ListedEntry::Kind::Folder)
        listed.final = finalPath(entry.path());
    if (listed.kind == ListedEntry::Kind::File) {
        // After a failure this is the largest 64-bit number, so the size counts only when
        // `readable` is true.
        listed.size = entry.file_size(error);
        listed.readable = !error && std::ifstream(entry.path(), std::ios::binary).is_open();
    }
    return listed;
}

}  // namespace

std::optional<std::vector<ListedEntry>> listFolder(const fs::path& folder, std::string& error)
{
    std::vector<ListedEntry> entries;
    std::error_code code;
    fs::directory_iterator listing(folder, code);
    for (; !code && listing != fs::directory_iterator(); listing.increment(code))
        entries.push_back(listed(*listing));
    // A failed increment also ends the loop, so only the code tells a full listing from one cut
    // short, which is dropped.
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    return entries;
}

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<fs::path> finalPath(const fs::path& path)
{
    std::error_code error;
    // canonical needs the path to exist, so a broken or circular link gives nothing.
    fs::path canonical = fs::canonical(path, error);
    if (error)
        return std::nullopt;
    return canonical;
}

std::string shown(const fs::path& path)
{
    return path.string();
}

}  // namespace mkpackage::host

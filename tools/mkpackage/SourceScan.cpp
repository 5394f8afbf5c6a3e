#include "SourceScan.h"

#include "Refusal.h"
#include "Text.h"

#include <algorithm>
#include <fstream>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

std::string nameOf(const fs::directory_entry& entry)
{
    return entry.path().filename().string();
}

// The folder's entries in byte order of their names, so that the same folder always makes the
// same package and the same messages, whatever order the file system lists it in.
std::vector<fs::directory_entry> sortedEntries(const fs::path& folder)
{
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    fs::directory_iterator listing(folder, error);
    for (; !error && listing != fs::directory_iterator(); listing.increment(error))
        entries.push_back(*listing);
    if (error)
        throw Refusal("SOURCE_DIR " + quoted(folder.string()) + " cannot be read (" + error.message() +
                      "). Check its permissions.");
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& left, const fs::directory_entry& right) {
        return nameOf(left) < nameOf(right);
    });
    return entries;
}

bool isReadable(const fs::path& path)
{
    return std::ifstream(path, std::ios::binary).is_open();
}

}  // namespace

SourceScan scanSource(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw Refusal("SOURCE_DIR " + quoted(folder.string()) +
                      " is not a folder. Give the folder that holds the files to pack.");

    SourceScan scan;
    for (const auto& entry : sortedEntries(folder)) {
        const std::string name = quoted(nameOf(entry));
        // Both tests follow symbolic links, so a link to a file packs the file it points at.
        if (entry.is_directory(error)) {
            scan.refusals.push_back(name + " is a subfolder; the installer does not create subfolders, so nothing "
                                           "in it can be installed. Move its files up into SOURCE_DIR, or the "
                                           "folder out of it.");
        } else if (!entry.is_regular_file(error)) {
            scan.refusals.push_back(name + " is not a regular file (or a link to one), so it has no bytes to "
                                           "pack. Remove it from SOURCE_DIR.");
        } else if (const std::uintmax_t size = entry.file_size(error); error || !isReadable(entry.path())) {
            scan.refusals.push_back(name + " cannot be read. Check its permissions.");
        } else {
            scan.files.push_back(SourceFile{nameOf(entry), entry.path(), size});
        }
    }
    return scan;
}

}  // namespace mkpackage

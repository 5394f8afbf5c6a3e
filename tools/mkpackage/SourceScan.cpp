#include "SourceScan.h"

#include "HostPaths.h"
#include "Refusal.h"
#include "Text.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

std::string nameOf(const fs::directory_entry& entry)
{
    return entry.path().filename().string();
}

// The folder's entries in byte order of their names, so that the same folder always gives the
// same messages, whatever order the file system lists it in; nothing when it cannot be read.
std::optional<std::vector<fs::directory_entry>> sortedEntries(const fs::path& folder, std::error_code& error)
{
    std::vector<fs::directory_entry> entries;
    fs::directory_iterator listing(folder, error);
    for (; !error && listing != fs::directory_iterator(); listing.increment(error))
        entries.push_back(*listing);
    if (error)
        return std::nullopt;
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& left, const fs::directory_entry& right) {
        return nameOf(left) < nameOf(right);
    });
    return entries;
}

bool isReadable(const fs::path& path)
{
    return std::ifstream(path, std::ios::binary).is_open();
}

// One walk of SOURCE_DIR. A link inside the tree is followed, as Windows has no links to install
// and the publisher put it there to have what it names in the package; a link to a folder that
// holds it would make the tree endless, so the folders on the way down are kept to find one.
class TreeWalk {
public:
    TreeWalk(SourceScan& scan, const fs::path& root) : scan_(scan), ancestors_{fs::canonical(root)} {}

    void folder(const fs::path& folder, const std::string& prefix)
    {
        std::error_code error;
        const auto entries = sortedEntries(folder, error);
        if (!entries) {
            if (prefix.empty())
                throw Refusal("SOURCE_DIR " + quoted(folder.string()) + " cannot be read (" + error.message() +
                              "). Check its permissions.");
            refuse(prefix, "cannot be read (" + error.message() + "). Check its permissions.");
            return;
        }
        if (entries->empty() && !prefix.empty())
            scan_.files.push_back(SourceFile{prefix, folder, 0});
        for (const auto& entry : *entries)
            this->entry(entry, prefix + nameOf(entry));
    }

private:
    void entry(const fs::directory_entry& entry, const std::string& name)
    {
        std::error_code error;
        if (nameOf(entry).find('\\') != std::string::npos)
            return refuse(name, "holds \"\\\", which Windows takes for the line between a folder and a name in it, "
                                "so it would be installed under another path. Rename it.");
        std::optional<fs::path> target;
        if (entry.is_symlink(error)) {
            target = fs::canonical(entry.path(), error);
            if (error)
                return refuse(name, "is a symbolic link that leads nowhere, so it has nothing to pack. Remove it from "
                                    "SOURCE_DIR.");
            if (!isWithin(*target, ancestors_.front()))
                return refuse(name, "is a symbolic link that leads out of SOURCE_DIR, to " + quoted(target->string()) +
                                        ". Put a copy of what it names in its place, or remove it.");
        }
        if (entry.is_directory(error))
            return subfolder(entry.path(), target.value_or(fs::canonical(entry.path(), error)), name);
        if (!entry.is_regular_file(error))
            return refuse(name, "is not a regular file (or a link to one), so it has no bytes to pack. Remove it "
                                "from SOURCE_DIR.");
        const std::uintmax_t size = entry.file_size(error);
        if (error || !isReadable(entry.path()))
            return refuse(name, "cannot be read. Check its permissions.");
        scan_.files.push_back(SourceFile{name, entry.path(), size});
    }

    void subfolder(const fs::path& path, const fs::path& canonical, const std::string& name)
    {
        if (std::find(ancestors_.begin(), ancestors_.end(), canonical) != ancestors_.end())
            return refuse(name, "is a symbolic link to a folder that holds it, so the tree would never end. Remove "
                                "it from SOURCE_DIR.");
        ancestors_.push_back(canonical);
        folder(path, name + "\\");
        ancestors_.pop_back();
    }

    void refuse(const std::string& name, const std::string& reason)
    {
        scan_.refusals.push_back(quoted(name) + " " + reason);
    }

    SourceScan& scan_;
    // SOURCE_DIR first, then each folder down to the one being walked, as the system names them.
    std::vector<fs::path> ancestors_;
};

}  // namespace

SourceScan scanSource(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw Refusal("SOURCE_DIR " + quoted(folder.string()) +
                      " is not a folder. Give the folder that holds the files to pack.");

    SourceScan scan;
    TreeWalk(scan, folder).folder(folder, "");
    // The walk takes each folder's names in order, but "a\x" follows "a b" in byte order.
    std::sort(scan.files.begin(), scan.files.end(),
              [](const SourceFile& left, const SourceFile& right) { return left.name < right.name; });
    return scan;
}

}  // namespace mkpackage

#include "SourceScan.h"

#include "Refusal.h"
#include "SourceListing.h"
#include "Text.h"

#include <algorithm>
#include <map>
#include <optional>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

using host::ListedEntry;

// Whether `inner` is `outer` or lies below it; both are final paths, so that their parts compare
// one by one.
bool liesWithin(const fs::path& inner, const fs::path& outer)
{
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

// One walk of SOURCE_DIR. A link inside the tree is followed, as Windows has no links to install
// and the publisher put it there to have what it names in the package; a link to a folder that
// holds it would make the tree endless, so the folders on the way down are kept to find one.
// Links that reach one folder by two ways would pack it once for each way, and such ways double
// with every level that has two of them, so a folder is walked at most once through links (and
// once where it lies): the walk stays within twice the tree's own size.
class TreeWalk {
public:
    TreeWalk(SourceScan& scan, const fs::path& root, bool includeHidden)
        : scan_(scan), includeHidden_(includeHidden), ancestors_{host::finalPath(root).value_or(root)}
    {
    }

    void folder(const fs::path& folder, const std::string& prefix, bool throughLink = false)
    {
        std::string error;
        auto entries = host::listFolder(folder, error);
        if (!entries) {
            if (prefix.empty())
                throw Refusal("SOURCE_DIR " + quoted(host::shown(folder)) + " cannot be read (" + error +
                              "). Check its permissions.");
            refuse(prefix, "cannot be read (" + error + "). Check its permissions.");
            return;
        }
        // Sorted by name, so that the same folder always gives the same messages, whatever order
        // the file system lists it in.
        std::sort(entries->begin(), entries->end(),
                  [](const ListedEntry& left, const ListedEntry& right) { return left.name < right.name; });
        if (!includeHidden_)
            entries->erase(
                std::remove_if(entries->begin(), entries->end(), [](const ListedEntry& entry) { return entry.hidden; }),
                entries->end());
        if (entries->empty() && !prefix.empty())
            scan_.files.push_back(SourceFile{prefix, folder, 0});
        for (const auto& entry : *entries)
            this->entry(entry, prefix + entry.name, throughLink);
    }

private:
    void entry(const ListedEntry& entry, const std::string& name, bool throughLink)
    {
        if (entry.name.find('\\') != std::string::npos)
            return refuse(name, "holds \"\\\", which Windows takes for the line between a folder and a name in it, "
                                "so it would be installed under another path. Rename it.");
        if (entry.link) {
            if (!entry.final)
                return refuse(name, "is a symbolic link that leads nowhere, so it has nothing to pack. Remove it from "
                                    "SOURCE_DIR.");
            if (!liesWithin(*entry.final, ancestors_.front()))
                return refuse(name, "is a symbolic link that leads out of SOURCE_DIR, to " +
                                        quoted(host::shown(*entry.final)) +
                                        ". Put a copy of what it names in its place, or remove it.");
        }
        if (entry.kind == ListedEntry::Kind::Folder)
            return subfolder(entry, name, throughLink || entry.link);
        if (entry.kind != ListedEntry::Kind::File)
            return refuse(name, "is not a regular file (or a link to one), so it has no bytes to pack. Remove it "
                                "from SOURCE_DIR.");
        if (!entry.readable)
            return refuse(name, "cannot be read. Check its permissions.");
        scan_.files.push_back(SourceFile{name, entry.path, entry.size});
    }

    void subfolder(const ListedEntry& entry, const std::string& name, bool throughLink)
    {
        const fs::path final = entry.final.value_or(entry.path);
        if (std::find(ancestors_.begin(), ancestors_.end(), final) != ancestors_.end())
            return refuse(name, "is a symbolic link to a folder that holds it, so the tree would never end. Remove "
                                "it from SOURCE_DIR.");
        if (throughLink) {
            const auto [first, isFirst] = linkedFolders_.emplace(final, name);
            const std::string& packedAs = first->second;
            if (!isFirst)
                return refuse(name, "reaches through symbolic links the folder that " + quoted(packedAs) +
                                        " packs already; links that reach one folder by more than one way pack it "
                                        "again for each, so the package could grow without end. Keep one link to "
                                        "it, or put a copy in its place.");
        }
        ancestors_.push_back(final);
        folder(entry.path, name + "\\", throughLink);
        ancestors_.pop_back();
    }

    void refuse(const std::string& name, const std::string& reason)
    {
        scan_.refusals.push_back(quoted(name) + " " + reason);
    }

    SourceScan& scan_;
    bool includeHidden_;
    // SOURCE_DIR first, then each folder down to the one being walked, as final paths.
    std::vector<fs::path> ancestors_;
    // Each folder walked through a link, as its final path, with the name it was packed under.
    std::map<fs::path, std::string> linkedFolders_;
};

}  // namespace

SourceScan scanSource(const fs::path& folder, bool includeHidden)
{
    if (!host::isFolder(folder))
        throw Refusal("SOURCE_DIR " + quoted(host::shown(folder)) +
                      " is not a folder. Give the folder that holds the files to pack.");

    SourceScan scan;
    TreeWalk(scan, folder, includeHidden).folder(folder, "");
    // The walk takes each folder's names in order, but "a\x" follows "a b" in byte order.
    std::sort(scan.files.begin(), scan.files.end(),
              [](const SourceFile& left, const SourceFile& right) { return left.name < right.name; });
    return scan;
}

}  // namespace mkpackage

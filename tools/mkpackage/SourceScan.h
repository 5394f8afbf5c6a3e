#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mkpackage {

// A file to pack: the name it gets in the package and where its bytes come from. An empty
// folder is packed as a folder entry: its name ends in "\", its path is the folder and its size
// is 0.
struct SourceFile {
    std::string name;
    std::filesystem::path path;
    std::uint64_t size = 0;
};

struct SourceScan {
    // The regular files of the whole tree and its empty folders, named by their paths inside it
    // with "\" between the parts, in byte order of those paths.
    std::vector<SourceFile> files;

    // Entries that cannot be packed, each a sentence naming the entry, the reason and the remedy.
    std::vector<std::string> refusals;
};

// Walks the tree in `folder`. A symbolic link (on Windows a junction too) is packed as what it
// names when that lies inside the tree, and refused when it leads out of it, nowhere, or back
// into a folder that holds it; a folder that links reach by a second way is refused there, so
// that the walk stays within twice the tree's own size. Entries that Windows marks hidden or system are left out unless
// `includeHidden`; POSIX marks none (a name beginning with "." is an ordinary name there, as it is
// on Windows). Throws Refusal when the folder itself is missing or unreadable.
SourceScan scanSource(const std::filesystem::path& folder, bool includeHidden);

}  // namespace mkpackage

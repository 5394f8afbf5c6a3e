#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mkpackage {

// A file to pack: the name it gets in the package and where its bytes come from.
struct SourceFile {
    std::string name;
    std::filesystem::path path;
    std::uint64_t size = 0;
};

struct SourceScan {
    // The regular files directly in the folder, in byte order of their names.
    std::vector<SourceFile> files;

    // Entries that cannot be packed, each a sentence naming the entry, the reason and the remedy.
    std::vector<std::string> refusals;
};

// Lists the files of `folder`. Throws Refusal when the folder itself is missing or unreadable.
SourceScan scanSource(const std::filesystem::path& folder);

}  // namespace mkpackage

#pragma once

#include "SourceScan.h"
#include "package/PackageDescription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkpackage {

// A package that passed every check, ready to write: what config.txt says but the checksums, which
// the writing adds, and the files whose bytes make up installdat.dat, in the order of its file
// table, followed there by the carried texts' bytes.
struct PackagePlan {
    package::PackageContents contents;
    std::vector<SourceFile> files;
    // The publisher's licence and welcome text, in the order of their property lines.
    std::vector<std::string> carriedTexts;

    // The length of installdat.dat: every file's size and the carried texts'.
    std::uint64_t totalBytes() const
    {
        std::uint64_t bytes = 0;
        for (const auto& file : files)
            bytes += file.size;
        for (const auto& text : carriedTexts)
            bytes += text.size();
        return bytes;
    }
};

}  // namespace mkpackage

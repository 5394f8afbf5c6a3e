#pragma once

#include "SourceScan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkpackage {

// A package that passed every check, ready to write: the lines of config.txt up to the end of its
// file table, the property lines that follow the UTF-8 marker, and the files whose bytes make up
// installdat.dat, in the order of its file table.
struct PackagePlan {
    std::vector<std::string> configLines;
    std::vector<std::string> propertyLines;
    std::vector<SourceFile> files;

    // The length of installdat.dat: every file's size.
    std::uint64_t totalBytes() const
    {
        std::uint64_t bytes = 0;
        for (const auto& file : files)
            bytes += file.size;
        return bytes;
    }
};

}  // namespace mkpackage

#pragma once

#include "SourceScan.h"

#include <string>
#include <vector>

namespace mkpackage {

// A package that passed every check, ready to write: the lines of config.txt, and the files
// whose bytes make up installdat.dat, in the order of its file table.
struct PackagePlan {
    std::vector<std::string> configLines;
    std::vector<SourceFile> files;
};

}  // namespace mkpackage

#pragma once

#include "app/OpenedPackage.h"

#include <string>

namespace setup {

// What the start-up needs to know of its package before any window shows: the program's name,
// for the question whom to install for, and whether its programs are for 64-bit Windows, which
// decides where an install for all users goes, and whether this Windows can take it.
struct PackageFacts {
    std::string programName = "the program";
    bool x64 = false;
};

// The facts of the package the program starts with. A package whose config.txt cannot be read
// gives the defaults: the wizard's own error box names what is wrong with it a moment later.
PackageFacts factsOf(const OpenedPackage& package);

}  // namespace setup

#pragma once

#include <string>

namespace platform {
class Platform;
}

namespace setup {

// What the start-up needs to know of its package before any window shows: the program's name,
// for the question whom to install for, and whether its programs are for 64-bit Windows, which
// decides where an install for all users goes, and whether this Windows can take it.
struct PackageFacts {
    std::string programName = "the program";
    bool x64 = false;
};

// The facts of the package the program starts with. A package that cannot be read gives the
// defaults: the wizard's own error box names what is wrong with it a moment later.
PackageFacts readPackageFacts(platform::Platform& platform);

}  // namespace setup

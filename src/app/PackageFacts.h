#pragma once

#include <optional>
#include <string>

namespace platform {
class Platform;
}

namespace setup {

// What PackageFacts finds in the package, or the defaults.
struct FoundPackageFacts {
    std::string programName = "the program";
    bool x64 = false;
};

// What a run may need to know of its package before any window shows: the program's name, for
// the question whom to install for, and whether its programs are for 64-bit Windows, which decides
// where an install for all users goes. Most runs need neither, so the package is read at the
// first ask, once; the wizard reads it in its turn. A package that cannot be read gives the
// defaults ("the program", not 64-bit): the wizard's own error box names what is wrong with it a
// moment later.
class PackageFacts {
public:
    explicit PackageFacts(platform::Platform& platform) : platform_(platform) {}

    const std::string& programName();
    bool x64();

private:
    const FoundPackageFacts& read();

    platform::Platform& platform_;
    std::optional<FoundPackageFacts> read_;
};

}  // namespace setup

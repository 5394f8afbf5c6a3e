#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mkpackage {

// What the installer's start-up makes of a program file: whether it carries a package of its
// own, which it would install instead of the package beside it.
struct CarriedPackage {
    enum class Kind {
        None,         // a program without a package: it installs from its folder
        Package,      // a single-file setup: it installs what it carries
        Damaged,      // its start-up would call it damaged, e.g. a package cut short
        NotAProgram,  // not a Windows program at all
    };
    Kind kind = Kind::None;
    // For a package, the name of the program it installs, quoted; else what was found.
    std::string detail;

    // The clause that says what the file carries, for a sentence that begins with its name;
    // nothing when it carries no package.
    std::optional<std::string> problem() const;
};

// Reads the program file at `path` of `platform` as the installer's start-up reads its own.
// Throws the platform's IoError when it cannot be read.
CarriedPackage carriedPackage(platform::Platform& platform, const std::string& path);

// The same for a file on the host.
CarriedPackage carriedPackage(const std::filesystem::path& file);

// Where the setup program given to "build --single-file" ends: the end of its program image,
// which must also be the end of the file, since the package is to follow it there. Throws
// Refusal when it is not a Windows program, carries a package, or is already signed or
// followed by anything else.
std::uint64_t plainProgramEnd(const std::filesystem::path& setupExe);

// Throws Refusal when the setup program given to a two-file build carries a package of its own:
// shipped beside config.txt and installdat.dat, it would install what it carries instead.
void requireNoCarriedPackage(const std::filesystem::path& setupExe);

}  // namespace mkpackage

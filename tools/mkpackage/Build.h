#pragma once

#include "PackagePlan.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mkpackage {

struct BuildOptions {
    std::filesystem::path sourceDir;
    std::filesystem::path outDir;
    std::string name;
    std::string folder;
    std::string note;
    std::optional<std::string> group;  // the name when not given
    std::vector<std::string> shortcuts;
    // The product's version, publisher and web address; empty when not given.
    std::string version;
    std::string publisher;
    std::string url;
    std::optional<std::filesystem::path> setupExe;
    // The publisher's licence, shown in the agreement window, and welcome text.
    std::optional<std::filesystem::path> license;
    std::optional<std::filesystem::path> welcome;
    // One program, OUT_DIR/setup.exe, that carries the package after setupExe's own image.
    bool singleFile = false;
    // The single file carries installdat.dat as it is, not compressed.
    bool store = false;
    // The files are programs for 64-bit Windows.
    bool x64 = false;
    // Files and folders that Windows marks hidden or system are packed too.
    bool includeHidden = false;
};

// Checks the sources and the options against everything the installer needs and returns what to
// write. Throws Refusal with every reason found; nothing is written.
PackagePlan planPackage(const BuildOptions& options);

// Plans and writes the package and says on `out` what was written. Throws Refusal.
void build(const BuildOptions& options, std::ostream& out);

}  // namespace mkpackage

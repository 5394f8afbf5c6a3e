#pragma once

#include "FolderReplacement.h"
#include "PackagePlan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mkpackage {

// What writing a package did to OUT_DIR besides putting its own files there, for the tool to say.
struct WriteReport {
    // Temporaries that an interrupted build had left, removed before anything was written.
    std::vector<std::string> staleTemporaries;
    // Files removed along with the replacement, each with why.
    std::vector<std::string> removed;
    // OUT_DIR's file system has no hard links, so old files were renamed aside instead.
    bool keptByRenaming = false;
};

// Writes `plan` into `outDir`, made if missing: config.txt with CR LF after every line, its file
// table followed by the checksum list of the bytes packed; installdat.dat; and, when given, a
// copy of `setupExe` named setup.exe. Without `setupExe`, a setup.exe already in `outDir` that
// carries a package of its own goes: run from there it would install what it carries, not this
// package. The files replace an earlier package all together or not at all (see
// FolderReplacement), so a full disk, a source file changed meanwhile or a file that cannot be
// replaced leaves the earlier package whole. `calls` are the system's unless a test provokes a
// failure. Throws Refusal.
WriteReport writePackage(const PackagePlan& plan, const std::filesystem::path& outDir,
                         const std::optional<std::filesystem::path>& setupExe,
                         const FolderReplacement::SystemCalls& calls = FolderReplacement::SystemCalls::system());

// Writes one program, `outDir`/setup.exe: `setupExe`, which the plan has found to end with its
// last section, then the package header, config.txt (with its checksum list) and
// installdat.dat, `compress`ed (package/LzmaBlocks.h) or stored. It replaces an earlier
// setup.exe as a whole or not at all, as above.
WriteReport writeSingleFileSetup(const PackagePlan& plan, const std::filesystem::path& outDir,
                                 const std::filesystem::path& setupExe, bool compress);

}  // namespace mkpackage

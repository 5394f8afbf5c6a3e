#pragma once

#include "FolderReplacement.h"
#include "PackagePlan.h"

#include <filesystem>
#include <optional>

namespace mkpackage {

// Writes `plan` into `outDir`, made if missing: config.txt with CR LF after every line, its file
// table followed by the checksum list of the bytes packed; installdat.dat; and, when given, a
// copy of `setupExe` named setup.exe. The files replace an earlier package all together or not
// at all (see FolderReplacement), so a full disk, a source file changed meanwhile or a file that
// cannot be replaced leaves the earlier package whole. `rename` is the system's unless a test
// provokes a failure. Throws Refusal.
void writePackage(const PackagePlan& plan, const std::filesystem::path& outDir,
                  const std::optional<std::filesystem::path>& setupExe,
                  const FolderReplacement::Rename& rename = FolderReplacement::systemRename);

// Writes one program, `outDir`/setup.exe: `setupExe`, which the plan has found to end with its
// last section, then the package header, config.txt (with its checksum list) and
// installdat.dat. It replaces an earlier setup.exe as a whole or not at all, as above.
void writeSingleFileSetup(const PackagePlan& plan, const std::filesystem::path& outDir,
                          const std::filesystem::path& setupExe);

}  // namespace mkpackage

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

}  // namespace mkpackage

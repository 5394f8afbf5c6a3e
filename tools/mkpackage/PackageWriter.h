#pragma once

#include "PackagePlan.h"

#include <filesystem>
#include <optional>

namespace mkpackage {

// Writes `plan` into `outDir`, made if missing: config.txt with CR LF after every line,
// installdat.dat, and, when given, a copy of `setupExe` named setup.exe. Each file is written
// under a temporary name and all are renamed into place only once every one is complete, so a
// full disk or a source file changed meanwhile leaves no half-written package. Throws Refusal.
void writePackage(const PackagePlan& plan, const std::filesystem::path& outDir,
                  const std::optional<std::filesystem::path>& setupExe);

// Writes one program, `outDir`/setup.exe: `setupExe`, which the plan has found to end with its
// last section, then the package header, config.txt and installdat.dat. Staged as above.
void writeSingleFileSetup(const PackagePlan& plan, const std::filesystem::path& outDir,
                          const std::filesystem::path& setupExe);

}  // namespace mkpackage

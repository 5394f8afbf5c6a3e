#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace mkpackage {

// Where extract reports: what it did on `out`, progress on `err`.
struct ExtractConsole {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;
};

// Cuts the files of the package in `folder` out into `target` (made if missing) with the
// installer's own extraction, without its windows, shortcuts or copy of config.txt. Packages of
// more than ProgressBytes show their progress on `err`. A package without the UTF-8 marker is
// read in `codePage`. Throws Refusal.
void extract(const std::filesystem::path& folder, const std::filesystem::path& target, unsigned codePage,
             const ExtractConsole& console);

// A few hundred megabytes take long enough that a silent tool would look stuck.
constexpr std::int64_t ProgressBytes = 256 * 1024 * 1024;

}  // namespace mkpackage

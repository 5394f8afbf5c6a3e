#pragma once

#include <filesystem>
#include <ostream>

namespace mkpackage {

// Prints the file table of the package in `folder`. Returns 0, or 1 when the table cannot be
// read whole (with a hint on `err` to run check). A package without the UTF-8 marker is read in
// `codePage`. Throws Refusal when config.txt cannot be loaded.
int list(const std::filesystem::path& folder, unsigned codePage, std::ostream& out, std::ostream& err);

}  // namespace mkpackage

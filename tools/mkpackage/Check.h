#pragma once

#include <filesystem>
#include <ostream>

namespace mkpackage {

// Reads the package in `folder` as the installer would and reports on `out`: its lines, the file
// table, how installdat.dat's length compares with the sizes, then every problem that would stop
// the install or spoil what it leaves, and notes on what is odd but harmless. Returns 0 when the
// package would install cleanly, 1 otherwise. A package without the UTF-8 marker is read in
// `codePage`. Throws Refusal when config.txt cannot be loaded.
int check(const std::filesystem::path& folder, unsigned codePage, std::ostream& out);

}  // namespace mkpackage

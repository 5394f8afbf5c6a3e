#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mkpackage {

// What a package must keep to for the installer to install it whole. `build` refuses what breaks
// a rule and `check` reports it, so both say the same. Each rule gives why a value breaks it, as
// a clause that ends without a full stop, or nothing when the value keeps it.

// The name of a packed file or a folder entry, as its line of config.txt holds it: a path inside
// the install folder whose every part the installer accepts.
std::optional<std::string> fileNameProblem(const std::string& name);

// The install folder's line, as config.txt holds it.
std::optional<std::string> installFolderProblem(const std::string& line);

// The Start-menu group's line.
std::optional<std::string> groupProblem(const std::string& line);

// A shortcut line that is not empty, against the names in the file table: it must name a packed
// file, not a folder. A target in a folder that no entry makes is said to be so.
std::optional<std::string> shortcutProblem(const std::string& target, const std::vector<std::string>& packedNames);

// Windows matches names without regard to case, Unicode letters too: one clause for each path in
// the table `names` that an earlier one would be installed over, for each folder spelt in two
// ways, for each file whose name is also a folder's, and for each entry, a folder entry too,
// named twice.
std::vector<std::string> nameCollisions(const std::vector<std::string>& names);

// One clause for each shortcut whose link file an earlier shortcut in `targets` would make too:
// the link is named after the target's last part, so "bin\app.exe" and "app.exe" make one.
std::vector<std::string> linkNameCollisions(const std::vector<std::string>& targets);

}  // namespace mkpackage

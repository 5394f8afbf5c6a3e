#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mkpackage {

// What a package must keep to for the installer to install it whole. `build` refuses what breaks
// a rule and `check` reports it, so both say the same. Each rule gives why a value breaks it, as
// a clause that ends without a full stop, or nothing when the value keeps it.

// The name of a packed file, as its line of config.txt holds it.
std::optional<std::string> fileNameProblem(const std::string& name);

// The install folder's line, as config.txt holds it.
std::optional<std::string> installFolderProblem(const std::string& line);

// The Start-menu group's line.
std::optional<std::string> groupProblem(const std::string& line);

// A shortcut line that is not empty, against the names of the packed files.
std::optional<std::string> shortcutProblem(const std::string& target, const std::vector<std::string>& packedNames);

// Windows matches names without regard to case, Unicode letters too: one clause for each name that another name
// before it in `names` would be installed over.
std::vector<std::string> caseCollisions(const std::vector<std::string>& names);

// One clause for each shortcut whose link file an earlier shortcut in `targets` would make too.
std::vector<std::string> linkNameCollisions(const std::vector<std::string>& targets);

}  // namespace mkpackage

#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Paths inside a folder as Windows tells them apart: two that differ only in letter case (as
// UnicodeCase.h folds it) are one path. Kept in the order first added, each as it was first
// spelt, and looked up by its folded form in a sorted map, so that a table of tens of thousands
// of paths is never compared each with each. (A hash table would bring its own code into the
// program for a few lookups per file.)
class PathSet {
public:
    PathSet() = default;
    explicit PathSet(const std::vector<std::string>& paths);

    // Adds `path` unless Windows takes it for one that is there already. Returns the place of the
    // path in the order added, and whether it is new.
    std::pair<std::size_t, bool> insert(const std::string& path);

    bool contains(const std::string& path) const;

    // The paths in the order added, each as first spelt.
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
    std::map<std::string, std::size_t> places_;
};

}  // namespace platform

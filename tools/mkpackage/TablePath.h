#pragma once

#include <string>
#include <vector>

namespace mkpackage {

// A name in the file table is a path inside the install folder, its parts separated by "\". A
// name that ends in "\" is a folder entry: an empty folder that the installer makes, of size 0.

// The folders that the install makes for the entry `name`, outermost first, each ending in "\":
// "a\", "a\b\" for "a\b\c.txt" and for "a\b\".
std::vector<std::string> foldersOf(const std::string& name);

// A path as the package stores it: "/" written as "\", so that a publisher may type either.
std::string storedPath(std::string path);

}  // namespace mkpackage

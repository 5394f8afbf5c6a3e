#pragma once

#include <string>
#include <vector>

namespace platform {

// The path of the entry `name` in `folder`, which may end in "\" or not.
std::string entryPath(const std::string& folder, const std::string& name);

// The two parts of a path that entryPath joins: the folder, up to and including the last "\"
// (empty when there is none), and the name after it.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// The names of `path` between its "\"s, empty ones included: "", "a" and "" for "\a\".
std::vector<std::string> namesOf(const std::string& path);

// The folders that the path `path` lies in, outermost first: "a" and "a\b" for "a\b\c".
std::vector<std::string> enclosingFolders(const std::string& path);

// True when `name` is one name inside a folder and nothing more: not empty, not "." or "..",
// without "\", "/" or ":". Removals that must stay inside their folder take only such names.
bool isPlainName(const std::string& name);

// Throws IoError 123 (ERROR_INVALID_NAME) for a name that isPlainName refuses.
void requirePlainName(const std::string& name);

// The names of a path below a folder ("bin\plugins\a.dll": "bin", "plugins", "a.dll"), each of
// which must be a plain name (IoError 123 otherwise, an empty part or a leading "\" among them).
std::vector<std::string> plainNamesOf(const std::string& path);

}  // namespace platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mkpackage::host {

// One entry of a folder in the source tree, as the walk needs to judge it.
struct ListedEntry {
    enum class Kind { File, Folder, Other };

    std::string name;  // UTF-8
    std::filesystem::path path;
    Kind kind = Kind::Other;  // of what the entry names, links followed
    bool link = false;        // a symbolic link, or on Windows a junction
    bool hidden = false;      // on Windows, marked hidden or system; never on POSIX
    // For a link or a folder, where it leads, every link on the way followed, in the form that
    // finalPath gives; nothing for a link that leads nowhere.
    std::optional<std::filesystem::path> final;
    std::uint64_t size = 0;
    bool readable = false;
};

// The entries of `folder`, in no particular order, or nothing with the system's reason in
// `error` when it cannot be read. On Windows a path longer than the system's classic limit is
// read through its "\\?\" form.
std::optional<std::vector<ListedEntry>> listFolder(const std::filesystem::path& folder, std::string& error);

// Whether `path` is a folder, or a link to one.
bool isFolder(const std::filesystem::path& path);

// Where `path` leads, every link on the way followed, as an absolute path whose parts can be
// compared one by one with those of another.
std::optional<std::filesystem::path> finalPath(const std::filesystem::path& path);

// The path as the user reads it in a message, in UTF-8 (without the "\\?\" form of a long path).
std::string shown(const std::filesystem::path& path);

}  // namespace mkpackage::host

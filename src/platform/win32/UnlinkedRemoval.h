#pragma once

#include <string>

namespace platform::win32 {

// What an unlinked removal expects to find at its path.
enum class EntryKind { File, Folder };

// Removes the file or empty folder at `path` below `root` without following a link on the way
// from `root`, as Platform::removeFileIn and Platform::removeFolderIn describe. Throws IoError.
void removeUnlinked(const std::string& root, const std::string& path, EntryKind kind);

// Refuses a link on the way from `root` down `path`, as Platform::requireNoLinkBelow describes.
void requireNoLinkBelow(const std::string& root, const std::string& path);

}  // namespace platform::win32

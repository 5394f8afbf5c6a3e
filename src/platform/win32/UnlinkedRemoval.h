#pragma once

#include <string>

namespace platform::win32 {

// What an unlinked removal expects to find at its path.
enum class EntryKind { File, Folder };

// Removes the file or empty folder `name` directly in `folder` without following a link, as
// Platform::removeFileIn and Platform::removeFolderIn describe. Throws IoError.
void removeUnlinked(const std::string& folder, const std::string& name, EntryKind kind);

}  // namespace platform::win32

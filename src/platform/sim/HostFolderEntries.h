#pragma once

#include <dirent.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform::sim {

// Calls `visit(entry)` for every entry of host folder `folder` but "." and "..". Returns false
// when the folder cannot be read.
template <typename Visit>
bool forEachEntry(const std::string& folder, Visit&& visit)
{
    struct Closer {
        void operator()(DIR* directory) const { closedir(directory); }
    };
    const std::unique_ptr<DIR, Closer> directory(opendir(folder.c_str()));
    if (!directory) {
        return false;
    }
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") {
            visit(*entry);
        }
    }
    return true;
}

}  // namespace platform::sim

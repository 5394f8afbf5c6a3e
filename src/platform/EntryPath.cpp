/*
 * Takes paths apart and joins them as plain text, without asking the file system. Only "\"
 * separates names; "/" and ":" are ordinary characters to the splitting functions, and it is the
 * plain-name check that refuses them.
 */
#include "platform/EntryPath.h"

#include "platform/Error.h"

namespace platform {

std::string entryPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '\\')
        return folder + name;
    return folder + "\\" + name;
}

std::string folderOf(const std::string& path)
{
    // Without a "\", rfind gives npos, and npos + 1 wraps to 0: the folder is empty, and nameOf
    // returns the whole path.
    return path.substr(0, path.rfind('\\') + 1);
}

std::string nameOf(const std::string& path)
{
    return path.substr(path.rfind('\\') + 1);
}

bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
}

void requirePlainName(const std::string& name)
{
    if (!isPlainName(name))
        throw IoError(WindowsError::InvalidName);
}

// Gives one name more than there are "\"s, so an empty path yields one empty name.
std::vector<std::string> namesOf(const std::string& path)
{
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const auto slash = path.find('\\', start);
        names.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            return names;
        start = slash + 1;
    }
}

std::vector<std::string> enclosingFolders(const std::string& path)
{
    std::vector<std::string> folders;
    // A leading "\" gives an empty first folder, and a trailing one makes the whole path before it
    // a folder.
    for (auto slash = path.find('\\'); slash != std::string::npos; slash = path.find('\\', slash + 1))
        folders.push_back(path.substr(0, slash));
    return folders;
}

std::vector<std::string> plainNamesOf(const std::string& path)
{
    std::vector<std::string> names = namesOf(path);
    for (const std::string& name : names)
        requirePlainName(name);
    return names;
}

}  // namespace platform

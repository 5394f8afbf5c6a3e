#include "platform/EntryPath.h"

#include "platform/Error.h"

namespace platform {

namespace {

constexpr int InvalidNameError = 123;

}  // namespace

std::string entryPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '\\')
        return folder + name;
    return folder + "\\" + name;
}

std::string folderOf(const std::string& path)
{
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
        throw IoError(InvalidNameError);
}

}  // namespace platform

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

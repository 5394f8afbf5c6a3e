#include "install/FilesInUseCheck.h"

#include "install/FileTableCheck.h"
#include "package/PackedFiles.h"

namespace install {

namespace {

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

FilesFreed freeFilesInUse(platform::Platform& platform, InUseQuestion& question, const std::vector<std::string>& paths)
{
    FilesFreed freed;
    for (;;) {
        const platform::FilesInUse inUse = platform.filesInUse(paths);
        if (inUse.files.empty())
            return freed;
        switch (question.askAboutFilesInUse(inUse)) {
        case InUseAnswer::Leave: freed.left = true; return freed;
        case InUseAnswer::Retry: break;
        case InUseAnswer::Close:
            platform.closeApplications(inUse.files);
            freed.closedApplications = true;
            break;
        }
    }
}

std::vector<std::string> filesToReplace(platform::Platform& platform, const package::PackedFiles& files,
                                        const std::string& installPath)
{
    std::vector<std::string> existing;
    for (std::int64_t file = 1; file <= files.count(); ++file) {
        const std::string entry = files.name(file);
        if (package::isFolderEntry(entry))
            continue;
        const std::string path = installPath + pathOfEntry(entry);
        const auto attributes = platform.attributes(path);
        if (attributes && (*attributes & platform::Platform::DirectoryAttribute) == 0)
            existing.push_back(path);
    }
    return existing;
}

std::string filesInUseText(const platform::FilesInUse& inUse)
{
    const std::string holders =
        inUse.applications.empty() ? "another program" : joined(inUse.applications);
    return "in use by " + holders + ": " + joined(inUse.files);
}

}  // namespace install

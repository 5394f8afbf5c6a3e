/*
 * Opens a package's two files by relative names, making the start directory current before each
 * opening because the names resolve against it.
 */
#include "package/FolderPackage.h"

#include "config/ConfigList.h"

namespace package {

void FolderPackage::loadBytes(config::ConfigList& list, platform::Platform& platform) const
{
    platform.setCurrentDirectory(startDirectory());
    list.load(platform, "config.txt");
}

std::unique_ptr<platform::ReadableFile> FolderPackage::openData(platform::Platform& platform) const
{
    platform.setCurrentDirectory(startDirectory());
    // Read only: packages on read-only media or with read-only files must still install.
    return platform.openForReading("installdat.dat");
}

ProgramAlone FolderPackage::programAlone(platform::Platform& platform, const std::string& path) const
{
    // Opened as given, without setting the current directory first, so a relative path depends on
    // the directory current at the call.
    const auto file = platform.openForReading(path);
    const std::uint64_t size = file->size();
    file->close();
    return {size, std::nullopt};
}

}  // namespace package

#pragma once

#include "package/PackageSource.h"

namespace package {

// A package as two files in a folder. They are opened by their plain names from the folder made
// the current directory, as the installer has always opened them, so a folder whose full path
// is near the length limit still installs.
class FolderPackage : public PackageSource {
public:
    // `folder` is where the program started, too.
    explicit FolderPackage(std::string folder) : PackageSource(std::move(folder)) {}

    std::unique_ptr<platform::ReadableFile> openData(platform::Platform& platform) const override;
    ProgramAlone programAlone(platform::Platform& platform, const std::string& path) const override;

protected:
    void loadBytes(config::ConfigList& list, platform::Platform& platform) const override;
};

}  // namespace package

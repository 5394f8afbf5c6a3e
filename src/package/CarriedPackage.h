#pragma once

#include "package/PackageSource.h"
#include "package/SetupImage.h"

namespace package {

// A package carried by a single-file setup's program file (SetupImage.h), as its start-up read it.
class CarriedPackage : public PackageSource {
public:
    CarriedPackage(EmbeddedPackage package, std::string startDirectory)
        : PackageSource(std::move(startDirectory)), package_(std::move(package))
    {
    }

    std::unique_ptr<platform::ReadableFile> openData(platform::Platform& platform) const override;
    // The program proper ends where the package header starts, whatever `path` says.
    ProgramAlone programAlone(platform::Platform& platform, const std::string& path) const override;

protected:
    void loadBytes(config::ConfigList& list, platform::Platform& platform) const override;

private:
    EmbeddedPackage package_;
};

}  // namespace package

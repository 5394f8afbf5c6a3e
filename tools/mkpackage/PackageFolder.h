#pragma once

#include "PackageMachine.h"
#include "SetupProgram.h"
#include "package/PackageDescription.h"
#include "package/PackageSource.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace mkpackage {

// A package as the installer sees it: a folder with config.txt and installdat.dat, or a
// single-file setup that carries them, read by the installer's own code on a Windows machine
// (host::PackageMachine), so names are matched without regard to case; extract's target folder
// is on the same machine.
class PackageFolder {
public:
    // The code page that mkpackage reads 8-bit packages in unless told otherwise: Windows' Western one.
    static constexpr unsigned DefaultCodePage = 1252;

    // Throws Refusal when `folder` is neither a folder nor a single-file setup that carries a
    // sound package, or `target`, if given, is not a folder.
    // A package without the UTF-8 marker is read in code page `codePage`, as on a machine that
    // runs it as its system code page.
    PackageFolder(const std::filesystem::path& folder, unsigned codePage,
                  const std::optional<std::filesystem::path>& target = std::nullopt);

    platform::Platform& platform() { return *machine_.platform; }
    // Whether the package is carried by a single-file setup rather than lying in a folder.
    bool isSingleFile() const { return carried_; }
    // The Windows path of the target folder, ending in "\".
    const std::string& targetRoot() const { return machine_.targetRoot; }

    // config.txt, read as the installer reads it at start-up. Throws Refusal with the message
    // the installer would show instead.
    package::PackageDescription describe();

    // The length of installdat.dat, or nothing when the folder has none. Throws Refusal when it
    // is there but no plain file.
    std::optional<std::uint64_t> dataLength();

    // installdat.dat, opened for reading as the install run opens it. Throws Refusal.
    std::unique_ptr<platform::ReadableFile> openData();

    // What the setup.exe beside config.txt and installdat.dat carries, as its own start-up would
    // find it; nothing for a single-file setup, or a folder without a setup.exe.
    std::optional<CarriedPackage> setupBeside();

private:
    // Throws Refusal when the package's file `name` is there but is no plain file.
    void requirePlainFile(const char* name);
    std::string windowsPath(const char* name) const { return machine_.packageRoot + name; }

    std::filesystem::path folder_;
    host::PackageMachine machine_;
    std::unique_ptr<package::PackageSource> source_;
    // A single-file setup's package has no files of its own on the host to look at first.
    bool carried_ = false;
};

}  // namespace mkpackage

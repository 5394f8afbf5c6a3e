#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace config {
class ConfigList;
}

namespace package {

class PackageDescription;

// The program proper at the start of a program file, as a copy of it without its package keeps it.
struct ProgramAlone {
    // Up to the package header when the file carries a package, else the whole file.
    std::uint64_t length = 0;
    // A signature covers the package too, so it stays behind with it: the header entry that
    // records it must then be cleared in the copy, which is otherwise left pointing past its end.
    std::optional<std::uint64_t> staleCertificateEntryAt;
};

// Where a package's config.txt and installdat.dat lie: in a folder of their own, or carried by
// a program's file. It is opened once at start-up, and everything that reads the package reads
// it through this, whichever form it has.
class PackageSource {
public:
    virtual ~PackageSource() = default;
    PackageSource(const PackageSource&) = delete;
    PackageSource& operator=(const PackageSource&) = delete;

    // The directory that the program started in. An install run returns to it before it opens
    // the data file, since choosing a directory moves the current directory.
    const std::string& startDirectory() const { return startDirectory_; }

    // The package's config.txt, parsed (PackageDescription::parse). Throws as ConfigList::load
    // does, and DamagedText.
    PackageDescription describe(platform::Platform& platform) const;

    // The package's installdat.dat, opened for reading as a file of its own. Throws the
    // platform's errors, or DamagedSetup when a carrying file has changed since it was opened.
    virtual std::unique_ptr<platform::ReadableFile> openData(platform::Platform& platform) const = 0;

    // What of the program file at `path`, the running program's, is the program proper: all
    // of it, unless it is the file that carries the package. Throws the platform's IoError.
    virtual ProgramAlone programAlone(platform::Platform& platform, const std::string& path) const = 0;

protected:
    explicit PackageSource(std::string startDirectory) : startDirectory_(std::move(startDirectory)) {}

    // Replaces `list` with config.txt's bytes as they lie.
    virtual void loadBytes(config::ConfigList& list, platform::Platform& platform) const = 0;

private:
    std::string startDirectory_;
};

// The package of the running program: the one its own file carries, or else config.txt and
// installdat.dat in the current directory, which is then recorded as the start directory.
// Throws DamagedSetup when the program's file does not hold together, the platform's IoError
// when it cannot be read.
std::unique_ptr<PackageSource> openOwnPackage(platform::Platform& platform);

}  // namespace package

#pragma once

#include "package/ChecksumList.h"
#include "package/PackageText.h"

#include <optional>
#include <string>

namespace platform {
class ReadableFile;
}

namespace package {

class PackedFiles;

// What can be known of a package with a checksum list before anything is created: the list is
// whole, and the open data file holds at least the bytes that the files take (bytes after them
// stay ignored). A package without a list passes unlooked at, as before lists existed. Throws
// the error that the user sees, naming the package. Compressed data (DecodedData) must decode to
// exactly the bytes the files take, list or not, or the setup is damaged.
void checkPackageBeforeCopying(const PackedFiles& files, platform::ReadableFile& data);

// A file whose copied bytes do not match its SHA-256 in the list. The message is what the user
// sees; the two digests are for a log.
class DamagedFile : public platform::Error {
public:
    DamagedFile(const PackedFiles& files, const std::string& fileName, std::string expected, std::string found);

    const std::string& expected() const { return expected_; }
    const std::string& found() const { return found_; }

private:
    std::string expected_;
    std::string found_;
};

}  // namespace package

#pragma once

#include "package/ChecksumList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace package {

class PackageDescription;

// The package's file table as one value: each file's name, size and place in installdat.dat,
// the bytes they take together, and the checksum list when there is one. It reads the table of
// `package`, which must outlive it, only when asked, and a size line once at most: a line that
// is not an integer throws config::ConversionError where it is first needed, as the copy meets
// file 3's size only after files 1 and 2 are written.
class PackedFiles {
public:
    explicit PackedFiles(const PackageDescription& package) : package_(package) {}

    // The package that the table is read from.
    const PackageDescription& package() const { return package_; }

    // The count line, which may be 0 or less for none.
    std::int32_t count() const;
    // File `file`, counted from 1.
    std::string name(std::int64_t file) const;
    // In a UTF-8 package a size may take 64 bits; an 8-bit one keeps the 32-bit integer syntax.
    std::int64_t size(std::int64_t file) const;
    // Where file `file` starts in installdat.dat: after the bytes of the files before it. Sizes
    // that add up to more than a file can hold throw the damaged-package error that the user sees.
    std::uint64_t offset(std::int64_t file) const;
    // The bytes all files take in installdat.dat.
    std::uint64_t totalBytes() const;

    // The checksum list; nothing when the package has none. A list that is not one mkpackage
    // wrote throws the damaged-package error that the user sees, at every ask.
    const std::optional<ChecksumList>& checksums() const;

    // The name of the program the files belong to, for messages.
    std::string programName() const;

private:
    const PackageDescription& package_;
    // offsets_[i] is where file i + 1 starts, for the files whose size has been read so far.
    mutable std::vector<std::uint64_t> offsets_{0};
};

// The bytes a file of `size` takes in installdat.dat: a size of 0 or less takes none.
std::uint64_t bytesTaken(std::int64_t size);

// Whether a table entry's name is a folder entry: an empty folder to make, named with a final
// "\", which takes no bytes.
bool isFolderEntry(const std::string& name);

}  // namespace package

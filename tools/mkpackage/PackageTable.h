#pragma once

#include "package/ChecksumList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace package {
class PackageDescription;
}

namespace mkpackage {

// One row of the file table, read as the extraction reads it.
struct TableEntry {
    std::int64_t number = 0;  // counted from 1, as the installer counts files
    std::string name;
    std::string sizeLine;
    std::optional<std::int64_t> size;  // nothing when the size line is not an integer
    // Where the file starts in installdat.dat; nothing after an unknown size, or past what a file
    // holds.
    std::optional<std::uint64_t> offset;
};

// No file holds more bytes than a signed 64-bit number counts, on Windows or anywhere else.
constexpr auto MostBytesAFileHolds = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

struct PackageTable {
    std::int32_t count = 0;
    std::vector<TableEntry> entries;

    // How many files the count claims beyond the last line of config.txt.
    std::int64_t missingEntries = 0;

    // The bytes all entries take in installdat.dat; nothing when a size is unknown or the sizes
    // add up to more than MostBytesAFileHolds.
    std::optional<std::uint64_t> dataBytes;
    bool pastWhatAFileHolds = false;
};

// "config.txt line 13 (name of file 3)": the line at `index` as messages name it, counted from 1
// as text editors count, with what the line holds, so that no reader has to guess the counting.
std::string describeLine(std::size_t index);

// Reads the file table that the count line announces. Throws config::ConversionError when the
// count line is not an integer.
PackageTable readTable(const package::PackageDescription& description);

// The table, one file a line (size, offset, with a checksum list each file's SHA-256, name: the
// name last, since it may hold blanks), and a line of totals.
void printTable(const PackageTable& table, const std::optional<package::ChecksumList>& checksums, std::ostream& out);

}  // namespace mkpackage

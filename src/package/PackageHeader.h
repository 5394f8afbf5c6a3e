#pragma once

#include <cstdint>
#include <string>

namespace package {

// The small record that a single-file setup carries right after its program image, ahead of
// config.txt and installdat.dat: a marker, the format's version and the two lengths.
//
//   offset  bytes  what
//   0       8      "TAVIROPK"
//   8       4      format version (least significant byte first, as all numbers here): 1 when
//                  installdat.dat follows as it is, 2 when it follows compressed (LzmaBlocks.h)
//   12      4      length of config.txt
//   16      8      length of installdat.dat as it lies in the file
struct PackageHeader {
    static constexpr std::size_t Bytes = 24;
    static constexpr std::uint32_t StoredVersion = 1;
    static constexpr std::uint32_t CompressedVersion = 2;
    static constexpr const char* Marker = "TAVIROPK";
    static constexpr std::size_t MarkerBytes = 8;

    std::uint32_t version = StoredVersion;
    std::uint32_t configLength = 0;
    std::uint64_t dataLength = 0;

    std::string encode() const;

    // Whether `bytes` begin with the marker, or, when fewer than the marker, with its start.
    static bool marked(const std::string& bytes);

    // The fields of Bytes bytes that marked() accepts.
    static PackageHeader decode(const std::string& bytes);
};

}  // namespace package

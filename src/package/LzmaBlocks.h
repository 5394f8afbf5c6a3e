#pragma once

#include <cstdint>
#include <string>

namespace package {

// installdat.dat as a single-file setup carries it compressed (package header version 2): a
// preamble, then independent LZMA blocks, each of the same number of decoded bytes but the last,
// so that a block can be decoded without any other.
//
//   preamble
//   offset  bytes  what
//   0       8      decoded length of installdat.dat (least significant byte first, as all here)
//   8       4      decoded bytes of each block but the last, which holds the rest; 1 to 64 MiB
//   12      5      the LZMA properties of every block; a dictionary of at most 64 MiB
//   each block
//   0       4      its compressed length
//   4       4      its decoded length
//   8       ...    a raw LZMA stream without an end marker, of exactly that many bytes
//
// An empty installdat.dat has no blocks.
struct LzmaBlocks {
    static constexpr std::size_t PreambleBytes = 17;
    static constexpr std::size_t BlockHeaderBytes = 8;
    // What an installer accepts: the dictionary and a block are allocated whole.
    static constexpr std::uint32_t MaxDictionaryBytes = 64u << 20;
    static constexpr std::uint32_t MaxBlockBytes = 64u << 20;

    std::uint64_t decodedLength = 0;
    std::uint32_t blockBytes = 0;
    std::string properties;

    std::string encodePreamble() const;
    // The fields of PreambleBytes bytes.
    static LzmaBlocks decodePreamble(const std::string& bytes);

    // The decoded length of the block that starts at `decodedOffset`.
    std::uint32_t blockLength(std::uint64_t decodedOffset) const;
};

struct LzmaBlockHeader {
    std::uint32_t compressedLength = 0;
    std::uint32_t decodedLength = 0;

    std::string encode() const;
    // The fields of LzmaBlocks::BlockHeaderBytes bytes.
    static LzmaBlockHeader decode(const std::string& bytes);
};

}  // namespace package

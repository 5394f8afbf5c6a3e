#pragma once

#include "compression/LzmaEncoder.h"

#include <cstdint>
#include <functional>
#include <string>

namespace mkpackage {

// Compresses installdat.dat into the form a single-file setup carries (package/LzmaBlocks.h),
// handing the compressed bytes to `out` as each block is done: a block in memory at a time.
class DataCompressor {
public:
    using Sink = std::function<void(const char*, std::size_t)>;

    // Decoded bytes per block, and so the dictionary, which never reaches past a block's start.
    // On 64 MiB of Windows DLLs, compressed in blocks of 4, 8, 16 and 32 MiB, the output was
    // 11.97, 11.22, 10.77 and 10.51 MB: 16 MiB loses 2.4% against 32 and holds half the memory
    // in each decoder, which the installer keeps one of per block it decodes at once.
    static constexpr std::uint32_t BlockBytes = 16u << 20;

    // Writes the preamble for `decodedLength` bytes, which add() must then give in all.
    DataCompressor(std::uint64_t decodedLength, Sink out, std::uint32_t blockBytes = BlockBytes);

    void add(const char* data, std::size_t size);
    // Compresses the last block.
    void finish();

private:
    void flushBlock();

    Sink out_;
    std::uint32_t blockBytes_;
    compression::LzmaEncoder encoder_;
    std::string block_;
};

}  // namespace mkpackage

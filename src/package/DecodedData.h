#pragma once

#include "package/LzmaBlocks.h"
#include "platform/Platform.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace package {

// installdat.dat decoded from its compressed form (LzmaBlocks.h) as it is read, in order. The
// blocks ahead of the one being read are decoded meanwhile, each on a thread of its own, at
// most `threads` of them and never more than 64 MiB of decoded bytes with the one being read:
// the reading thread only reads the compressed bytes and hands out decoded ones. Where no block
// fits beside the one being read, or the blocks are too small to be worth a thread, each block
// is decoded on the reading thread when it is reached. Whatever does not hold together throws
// DamagedSetup, with what was found as its reason: a preamble or a block cut short, a block size
// or a dictionary over the bounds, a block that states another decoded length than its place
// asks or does not decode to it, and compressed bytes after the last block.
class DecodedData : public platform::ReadableFile {
public:
    // Reads the preamble from `compressed`, which holds the compressed form and nothing else.
    // The blocks ahead are decoded by work that `jobs` starts.
    DecodedData(std::unique_ptr<platform::ReadableFile> compressed, platform::Jobs& jobs, unsigned threads);
    ~DecodedData() override;

    std::size_t read(char* buffer, std::size_t size) override;
    // Always refused with "File access denied": the data is for reading only.
    void close() override;
    // The decoded length that the preamble states.
    std::uint64_t size() override { return blocks_.decodedLength; }
    // Blocks that the skip passes over whole, before any is decoded ahead, are neither read nor
    // decoded: the compressed data moves on past them. Their bytes are checked when read.
    std::uint64_t skip(std::uint64_t bytes) override;
    platform::FileIdentity identity() override { return compressed_->identity(); }

    // How many decoded bytes may be in flight at once, blocks being decoded and the one read.
    static constexpr std::uint64_t MaxBytesAhead = 64u << 20;
    // Blocks smaller than this are decoded on the reading thread: starting a thread (about a
    // tenth of a millisecond under Wine) would cost more than decoding such a block, and a
    // package of one-byte blocks would start a thread per byte. mkpackage writes 16 MiB.
    static constexpr std::uint32_t SmallestBlockOnAThread = 64u << 10;

private:
    struct Block {
        std::vector<char> bytes;
        bool decoded = false;
    };

    struct CompressedBlock {
        std::uint32_t decodedLength = 0;
        std::string stream;
    };

    // A block being decoded ahead. The work is declared last, so that it has ended before what it
    // reads and writes goes.
    struct BlockAhead {
        CompressedBlock compressed;
        Block decoded;
        std::unique_ptr<platform::Job> work;
    };

    void decodeAhead();
    // Reads the header and the compressed bytes of the next block.
    CompressedBlock readNextBlock();
    static Block decode(const std::string& properties, const CompressedBlock& compressed);
    // The header of the next block, which holds `due` decoded bytes, checked against it.
    LzmaBlockHeader nextBlockHeader(std::uint64_t number, std::uint32_t due);
    // Moves the compressed data past the next block, unread, as a skip over it.
    void passOverNextBlock();
    void takeNextBlock();
    std::string readExactly(std::size_t count, const std::string& what);
    void requireNothingAfterLastBlock();

    std::unique_ptr<platform::ReadableFile> compressed_;
    platform::Jobs& jobs_;
    LzmaBlocks blocks_;
    std::size_t blocksAhead_ = 0;
    std::deque<std::unique_ptr<BlockAhead>> ahead_;
    std::uint64_t queuedBytes_ = 0;  // decoded bytes of the blocks read so far
    std::uint64_t blocksQueued_ = 0;
    std::uint64_t blocksTaken_ = 0;
    std::vector<char> current_;
    std::size_t currentAt_ = 0;
    std::uint64_t given_ = 0;
    bool endChecked_ = false;
};

}  // namespace package

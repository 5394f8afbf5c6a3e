#pragma once

#include "package/LzmaBlocks.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace compression {
class LzmaDecoder;
}

namespace package {

// installdat.dat decoded from its compressed form (LzmaBlocks.h) as it is read, in order: it
// holds the decoder's dictionary and one piece of compressed bytes, never a block or a file
// whole. Whatever does not hold together throws DamagedSetup, with what was found as its reason:
// a preamble or a block cut short, a block size or a dictionary over the bounds, a block that
// states another decoded length than its place asks, that does not decode, or that leaves
// compressed bytes over, and compressed bytes after the last block.
class DecodedData : public platform::File {
public:
    // Reads the preamble from `compressed`, which holds the compressed form and nothing else.
    explicit DecodedData(std::unique_ptr<platform::File> compressed);
    ~DecodedData() override;

    std::size_t read(char* buffer, std::size_t size) override;
    // Always refused with "File access denied": the data is for reading only.
    std::size_t write(const char* data, std::size_t size) override;
    void close() override;
    // The decoded length that the preamble states.
    std::uint64_t size() override { return blocks_.decodedLength; }
    platform::FileIdentity identity() override { return compressed_->identity(); }

private:
    void startBlock();
    void takeInput();
    std::string readExactly(std::size_t count, const char* what);
    void requireNothingAfterLastBlock();

    std::unique_ptr<platform::File> compressed_;
    LzmaBlocks blocks_;
    std::unique_ptr<compression::LzmaDecoder> decoder_;
    std::uint64_t decoded_ = 0;
    std::uint64_t blockNumber_ = 0;
    std::uint32_t blockLeft_ = 0;
    std::uint32_t compressedLeft_ = 0;
    std::vector<char> input_;
    std::size_t inputStart_ = 0;
    std::size_t inputEnd_ = 0;
    bool endChecked_ = false;
};

}  // namespace package

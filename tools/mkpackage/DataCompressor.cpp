#include "DataCompressor.h"

#include "package/LzmaBlocks.h"

#include <algorithm>

namespace mkpackage {

DataCompressor::DataCompressor(std::uint64_t decodedLength, Sink out, std::uint32_t blockBytes)
    : out_(std::move(out)), blockBytes_(blockBytes), encoder_(blockBytes)
{
    package::LzmaBlocks blocks;
    blocks.decodedLength = decodedLength;
    blocks.blockBytes = blockBytes_;
    blocks.properties = encoder_.properties();
    const std::string preamble = blocks.encodePreamble();
    out_(preamble.data(), preamble.size());
    block_.reserve(blockBytes_);
}

void DataCompressor::add(const char* data, std::size_t size)
{
    while (size > 0) {
        const std::size_t taken = std::min<std::size_t>(size, blockBytes_ - block_.size());
        block_.append(data, taken);
        data += taken;
        size -= taken;
        if (block_.size() == blockBytes_)
            flushBlock();
    }
}

void DataCompressor::finish()
{
    if (!block_.empty())
        flushBlock();
}

void DataCompressor::flushBlock()
{
    const std::string stream = encoder_.encode(block_.data(), block_.size());
    const package::LzmaBlockHeader header{static_cast<std::uint32_t>(stream.size()),
                                          static_cast<std::uint32_t>(block_.size())};
    const std::string headerBytes = header.encode();
    out_(headerBytes.data(), headerBytes.size());
    out_(stream.data(), stream.size());
    block_.clear();
}

}  // namespace mkpackage

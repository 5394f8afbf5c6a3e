/*
 * Converts the preamble and the block headers to and from their stored bytes, and works out each
 * block's decoded length from its offset.
 */
#include "package/LzmaBlocks.h"

#include "package/LittleEndian.h"

#include <algorithm>

namespace package {

std::string LzmaBlocks::encodePreamble() const
{
    std::string bytes;
    appendLittleEndian(bytes, decodedLength, 8);
    appendLittleEndian(bytes, blockBytes, 4);
    return bytes + properties;
}

LzmaBlocks LzmaBlocks::decodePreamble(const std::string& bytes)
{
    // The length is not checked here; the caller passes all PreambleBytes bytes.
    LzmaBlocks blocks;
    blocks.decodedLength = littleEndian(bytes, 0, 8);
    blocks.blockBytes = static_cast<std::uint32_t>(littleEndian(bytes, 8, 4));
    blocks.properties = bytes.substr(12, PreambleBytes - 12);
    return blocks;
}

std::uint32_t LzmaBlocks::blockLength(std::uint64_t decodedOffset) const
{
    // For 40 MiB in 16 MiB blocks, offsets 0, 16 and 32 MiB give 16, 16 and 8 MiB. An offset past
    // decodedLength would make the subtraction wrap.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(blockBytes, decodedLength - decodedOffset));
}

std::string LzmaBlockHeader::encode() const
{
    std::string bytes;
    appendLittleEndian(bytes, compressedLength, 4);
    appendLittleEndian(bytes, decodedLength, 4);
    return bytes;
}

LzmaBlockHeader LzmaBlockHeader::decode(const std::string& bytes)
{
    return {static_cast<std::uint32_t>(littleEndian(bytes, 0, 4)), static_cast<std::uint32_t>(littleEndian(bytes, 4, 4))};
}

}  // namespace package

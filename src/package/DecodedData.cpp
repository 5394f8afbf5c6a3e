#include "package/DecodedData.h"

#include "compression/LzmaDecoder.h"
#include "package/DamagedSetup.h"
#include "platform/Error.h"

#include <algorithm>

namespace package {

namespace {

constexpr std::size_t InputChunkBytes = 64 * 1024;

}  // namespace

DecodedData::DecodedData(std::unique_ptr<platform::File> compressed)
    : compressed_(std::move(compressed)), input_(InputChunkBytes)
{
    blocks_ = LzmaBlocks::decodePreamble(readExactly(LzmaBlocks::PreambleBytes, "the compressed data's preamble"));
    if (blocks_.blockBytes == 0 || blocks_.blockBytes > LzmaBlocks::MaxBlockBytes)
        throw DamagedSetup("the compressed data states blocks of " + std::to_string(blocks_.blockBytes) +
                           " bytes, where 1 to " + std::to_string(LzmaBlocks::MaxBlockBytes) + " are allowed");
    try {
        decoder_ = std::make_unique<compression::LzmaDecoder>(blocks_.properties, LzmaBlocks::MaxDictionaryBytes);
    } catch (const compression::UnusableProperties& unusable) {
        throw DamagedSetup(std::string("the compressed data cannot be decoded: ") + unusable.what());
    }
}

DecodedData::~DecodedData() = default;

std::size_t DecodedData::read(char* buffer, std::size_t size)
{
    std::size_t given = 0;
    while (given < size && decoded_ < blocks_.decodedLength) {
        if (blockLeft_ == 0)
            startBlock();
        if (inputStart_ == inputEnd_)
            takeInput();
        const std::size_t wanted = std::min<std::size_t>(size - given, blockLeft_);
        const auto step = decoder_->decode(input_.data() + inputStart_, inputEnd_ - inputStart_, buffer + given,
                                           wanted, wanted == blockLeft_);
        inputStart_ += step.consumed;
        given += step.produced;
        decoded_ += step.produced;
        blockLeft_ -= static_cast<std::uint32_t>(step.produced);
        const bool inputUsedUp = inputStart_ == inputEnd_ && compressedLeft_ == 0;
        if (step.broken || (step.produced < wanted && inputUsedUp))
            throw DamagedSetup("block " + std::to_string(blockNumber_) + " of the compressed data does not decode");
        if (blockLeft_ == 0 && !inputUsedUp)
            throw DamagedSetup("block " + std::to_string(blockNumber_) + " of the compressed data has bytes left over");
    }
    if (decoded_ == blocks_.decodedLength)
        requireNothingAfterLastBlock();
    return given;
}

std::size_t DecodedData::write(const char*, std::size_t)
{
    throw platform::IoError(platform::IoError::AccessDenied);
}

void DecodedData::close()
{
    compressed_->close();
}

void DecodedData::startBlock()
{
    ++blockNumber_;
    const auto header = LzmaBlockHeader::decode(
        readExactly(LzmaBlocks::BlockHeaderBytes, ("block " + std::to_string(blockNumber_)).c_str()));
    const std::uint32_t due = blocks_.blockLength(decoded_);
    if (header.decodedLength != due)
        throw DamagedSetup("block " + std::to_string(blockNumber_) + " of the compressed data states " +
                           std::to_string(header.decodedLength) + " decoded bytes, where " + std::to_string(due) +
                           " are due");
    blockLeft_ = due;
    compressedLeft_ = header.compressedLength;
    decoder_->startStream();
}

void DecodedData::takeInput()
{
    const std::size_t wanted = std::min<std::size_t>(input_.size(), compressedLeft_);
    inputStart_ = 0;
    inputEnd_ = compressed_->read(input_.data(), wanted);
    if (inputEnd_ < wanted)
        throw DamagedSetup("the compressed data is cut short in block " + std::to_string(blockNumber_));
    compressedLeft_ -= static_cast<std::uint32_t>(inputEnd_);
}

std::string DecodedData::readExactly(std::size_t count, const char* what)
{
    std::string bytes(count, '\0');
    if (compressed_->read(bytes.data(), count) < count)
        throw DamagedSetup(std::string("the compressed data is cut short in ") + what);
    return bytes;
}

void DecodedData::requireNothingAfterLastBlock()
{
    if (endChecked_)
        return;
    char extra;
    if (compressed_->read(&extra, 1) != 0)
        throw DamagedSetup("the compressed data goes on after its last block");
    endChecked_ = true;
}

}  // namespace package

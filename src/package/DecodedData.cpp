/*
 * Presents compressed blocks as one forward-only file of decoded bytes. The constructor checks the
 * preamble and settles how many blocks may be decoded ahead; read() and skip() then use up
 * current_ and call takeNextBlock() when it runs out. That call takes the front of ahead_, which
 * decodeAhead() fills in file order, or decodes in place when no block may run ahead. Only the
 * calling thread touches the compressed file; jobs work on bytes already in memory. queuedBytes_
 * runs ahead of given_ by what is queued or still in current_.
 */
#include "package/DecodedData.h"

#include "compression/LzmaDecoding.h"
#include "compression/LzmaEncoder.h"
#include "package/DamagedSetup.h"
#include "platform/Error.h"

#include <algorithm>
#include <cstring>

namespace package {

namespace {

std::string blockName(std::uint64_t number)
{
    return "block " + std::to_string(number) + " of the compressed data";
}

}  // namespace

DecodedData::DecodedData(std::unique_ptr<platform::ReadableFile> compressed, platform::Jobs& jobs, unsigned threads)
    : compressed_(std::move(compressed)), jobs_(jobs)
{
    blocks_ = LzmaBlocks::decodePreamble(readExactly(LzmaBlocks::PreambleBytes, "the compressed data's preamble"));
    // A size of 0 would divide by zero below, and one over 64 MiB would make the quotient 0 and
    // the subtraction wrap.
    if (blocks_.blockBytes == 0 || blocks_.blockBytes > LzmaBlocks::MaxBlockBytes)
        throw DamagedSetup("the compressed data states blocks of " + std::to_string(blocks_.blockBytes) +
                           " bytes, where 1 to " + std::to_string(LzmaBlocks::MaxBlockBytes) + " are allowed");
    if (const auto unusable = compression::unusableProperties(blocks_.properties, LzmaBlocks::MaxDictionaryBytes))
        throw DamagedSetup("the compressed data cannot be decoded: " + *unusable);
    // One block is being read while the others are decoded; where one more fits beside it, at
    // least one is decoded meanwhile, even on one processor, so that decoding and writing overlap.
    const std::uint64_t besideTheOneRead = MaxBytesAhead / blocks_.blockBytes - 1;
    // With 16 MiB blocks, 64 / 16 - 1 leaves room for 3 ahead, so 8 threads give 3 and 2 threads
    // give 2. With 64 MiB blocks the result is 0, which takeNextBlock() takes as decoding in
    // place.
    if (blocks_.blockBytes >= SmallestBlockOnAThread)
        blocksAhead_ = static_cast<std::size_t>(std::min<std::uint64_t>(std::max(threads, 1u), besideTheOneRead));
}

// Members go in reverse order, so ahead_ and its jobs go before blocks_, whose properties the jobs
// read.
DecodedData::~DecodedData() = default;

std::size_t DecodedData::read(char* buffer, std::size_t size)
{
    std::size_t given = 0;
    while (given < size && given_ < blocks_.decodedLength) {
        if (currentAt_ == current_.size())
            takeNextBlock();
        const std::size_t count = std::min(size - given, current_.size() - currentAt_);
        std::memcpy(buffer + given, current_.data() + currentAt_, count);
        currentAt_ += count;
        given += count;
        given_ += count;
    }
    // Checked as soon as the last byte is given, not at a further read; empty data is checked at
    // its first read.
    if (given_ == blocks_.decodedLength)
        requireNothingAfterLastBlock();
    return given;
}

void DecodedData::close()
{
    compressed_->close();
}

std::uint64_t DecodedData::skip(std::uint64_t bytes)
{
    const std::uint64_t wanted = std::min(bytes, blocks_.decodedLength - given_);
    std::uint64_t left = wanted;
    while (left > 0) {
        if (currentAt_ == current_.size()) {
            // A block can be passed over only while none is queued, since otherwise the compressed
            // file already stands beyond the block due. From the start, with 16 MiB blocks, a skip
            // of 40 MiB passes over two and decodes the third to drop 8 MiB of it.
            const bool nothingAhead = ahead_.empty() && queuedBytes_ < blocks_.decodedLength;
            if (nothingAhead && left >= blocks_.blockLength(queuedBytes_)) {
                const std::uint32_t passed = blocks_.blockLength(queuedBytes_);
                passOverNextBlock();
                given_ += passed;
                left -= passed;
                continue;
            }
            takeNextBlock();
        }
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(left, current_.size() - currentAt_));
        currentAt_ += count;
        given_ += count;
        left -= count;
    }
    if (given_ == blocks_.decodedLength)
        requireNothingAfterLastBlock();
    return wanted;
}

LzmaBlockHeader DecodedData::nextBlockHeader(std::uint64_t number, std::uint32_t due)
{
    const auto header =
        LzmaBlockHeader::decode(readExactly(LzmaBlocks::BlockHeaderBytes, "block " + std::to_string(number)));
    if (header.decodedLength != due)
        throw DamagedSetup(blockName(number) + " states " + std::to_string(header.decodedLength) +
                           " decoded bytes, where " + std::to_string(due) + " are due");
    // Checked before the bytes are read, so that a damaged length never asks for more memory.
    if (header.compressedLength > compression::maxStreamLength(due))
        throw DamagedSetup(blockName(number) + " states " + std::to_string(header.compressedLength) +
                           " compressed bytes, more than " + std::to_string(due) + " bytes can take");
    return header;
}

void DecodedData::passOverNextBlock()
{
    const std::uint64_t number = ++blocksQueued_;
    const std::uint32_t due = blocks_.blockLength(queuedBytes_);
    const auto header = nextBlockHeader(number, due);
    if (compressed_->skip(header.compressedLength) < header.compressedLength)
        throw DamagedSetup("the compressed data is cut short in block " + std::to_string(number));
    queuedBytes_ += due;
    // Counted as taken too, so that takeNextBlock() goes on naming the right block in its errors.
    ++blocksTaken_;
}

DecodedData::CompressedBlock DecodedData::readNextBlock()
{
    const std::uint64_t number = ++blocksQueued_;
    const std::uint32_t due = blocks_.blockLength(queuedBytes_);
    const auto header = nextBlockHeader(number, due);
    CompressedBlock block{due, readExactly(header.compressedLength, "block " + std::to_string(number))};
    queuedBytes_ += due;
    return block;
}

// May run on a job's thread, so it touches no member. A failed decoding comes back as a flag, and
// takeNextBlock() throws for it when that block's turn comes.
DecodedData::Block DecodedData::decode(const std::string& properties, const CompressedBlock& compressed)
{
    Block block;
    block.bytes.resize(compressed.decodedLength);
    block.decoded = compression::decodeStream(properties, compressed.stream.data(), compressed.stream.size(),
                                              block.bytes.data(), compressed.decodedLength);
    return block;
}

// Reads the compressed bytes of the next blocks, on this thread, and hands each to a thread that
// decodes it, until the blocks ahead are as many as allowed.
void DecodedData::decodeAhead()
{
    while (ahead_.size() < blocksAhead_ && queuedBytes_ < blocks_.decodedLength) {
        // On the heap, so that the job's reference to the block stays good while the pointer moves
        // into the queue and out.
        auto next = std::make_unique<BlockAhead>();
        next->compressed = readNextBlock();
        BlockAhead& block = *next;
        const std::string& properties = blocks_.properties;
        next->work = jobs_.start([&block, &properties] { block.decoded = decode(properties, block.compressed); });
        ahead_.push_back(std::move(next));
    }
}

void DecodedData::takeNextBlock()
{
    // The block read to its end is let go first: until then its bytes are in flight too.
    std::vector<char>().swap(current_);
    currentAt_ = 0;
    Block block;
    if (blocksAhead_ == 0) {
        block = decode(blocks_.properties, readNextBlock());
    } else {
        // Needed where the queue is still empty, as at the first block. Callers ask only while
        // decoded bytes are due, so front() exists afterwards.
        decodeAhead();
        const auto next = std::move(ahead_.front());
        ahead_.pop_front();
        next->work->wait();
        block = std::move(next->decoded);
    }
    ++blocksTaken_;
    if (!block.decoded)
        throw DamagedSetup(blockName(blocksTaken_) + " does not decode to its length");
    current_ = std::move(block.bytes);
    // Refills the place just freed: the current block and 3 ahead, of 16 MiB each, make 64 MiB. A
    // bad header further on throws here, before the current block's bytes are given out.
    decodeAhead();
}

std::string DecodedData::readExactly(std::size_t count, const std::string& what)
{
    // Allocates before it reads, so the count must already be bounded: a fixed size, or a length
    // that nextBlockHeader() has checked.
    std::string bytes(count, '\0');
    if (compressed_->read(bytes.data(), count) < count)
        throw DamagedSetup("the compressed data is cut short in " + what);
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

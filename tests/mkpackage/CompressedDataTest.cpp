// installdat.dat compressed by mkpackage and decoded as the installer reads it: the round trip,
// and each damage that the decoder must refuse rather than guess at.
#include "MemoryFile.h"
#include "CompressedData.h"
#include "package/DamagedSetup.h"
#include "package/DecodedData.h"
#include "package/LittleEndian.h"
#include "package/LzmaBlocks.h"
#include "compression/LzmaEncoder.h"
#include "platform/sim/ThreadJobs.h"

#include <gtest/gtest.h>

#include <functional>

namespace mkpackage_test {
namespace {

// Small blocks, so that a few KiB make several of them.
constexpr std::uint32_t SmallBlock = 4096;

std::string compressed(const std::string& data, std::uint32_t blockBytes = SmallBlock)
{
    return synthetic::compressedData(data, blockBytes);
}

// Text that compresses, with enough variety that a changed byte matters.
std::string sample(std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i)
        text += "line " + std::to_string(i * 7919 % 1000) + " of the sample\r\n";
    return text.substr(0, size);
}

// Everything the compressed bytes decode to, read `piece` bytes at a time, with `threads`.
std::string decoded(const std::string& bytes, std::size_t piece = 1000, unsigned threads = 4)
{
    FileLog log;
    platform::sim::ThreadJobs jobs;
    package::DecodedData data(std::make_unique<MemoryFile>(bytes, log), jobs, threads);
    std::string out;
    std::string buffer(piece, '\0');
    while (const std::size_t got = data.read(buffer.data(), buffer.size()))
        out.append(buffer.data(), got);
    EXPECT_EQ(out.size(), data.size());
    return out;
}

TEST(CompressedData, DecodesToTheBytesGivenWhateverTheirLengthTheReadsPiecesAndTheThreads)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{SmallBlock}, std::size_t{SmallBlock + 1},
                                   std::size_t{5 * SmallBlock + 123}}) {
        SCOPED_TRACE(size);
        const std::string data = sample(size);
        const std::string bytes = compressed(data);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{1000}, std::size_t{SmallBlock * 3}})
            for (const unsigned threads : {0u, 1u, 3u, 64u})
                EXPECT_EQ(decoded(bytes, piece, threads), data);
    }
}

// Each block takes two reads of the compressed data, its header and its stream: the reads tell
// how far ahead of the reader the blocks are decoded.
int readsForTheFirstByte(const std::string& bytes, unsigned threads)
{
    FileLog log;
    platform::sim::ThreadJobs jobs;
    package::DecodedData data(std::make_unique<MemoryFile>(bytes, log), jobs, threads);
    char first;
    EXPECT_EQ(data.read(&first, 1), 1u);
    return log.reads;
}

TEST(CompressedData, DecodesAsManyBlocksAheadAsThereAreThreads)
{
    constexpr std::uint32_t block = package::DecodedData::SmallestBlockOnAThread;
    const std::string bytes = compressed(sample(8 * block), block);
    for (const unsigned threads : {1u, 2u, 5u}) {
        SCOPED_TRACE(threads);
        // The preamble, then the block being read and `threads` blocks after it.
        EXPECT_EQ(readsForTheFirstByte(bytes, threads), 1 + 2 * (1 + static_cast<int>(threads)));
    }
}

// A package of tiny blocks would otherwise start a thread for each of them.
TEST(CompressedData, DecodesBlocksTooSmallForAThreadOnlyWhenReached)
{
    const std::string bytes = compressed(sample(20 * SmallBlock));
    for (const unsigned threads : {1u, 5u}) {
        SCOPED_TRACE(threads);
        EXPECT_EQ(readsForTheFirstByte(bytes, threads), 1 + 2);
    }
}

// `count` blocks of `blockBytes` zeros. The stream is encoded once with a small dictionary and
// repeated, which decodes the same: a block's own buffer is its dictionary.
std::string blocksOfZeros(std::uint32_t blockBytes, std::uint32_t count)
{
    compression::LzmaEncoder encoder(1u << 20);
    const std::string zeros(blockBytes, '\0');
    const std::string stream = encoder.encode(zeros.data(), zeros.size());
    package::LzmaBlocks blocks;
    blocks.decodedLength = std::uint64_t{blockBytes} * count;
    blocks.blockBytes = blockBytes;
    blocks.properties = encoder.properties();
    std::string bytes = blocks.encodePreamble();
    for (std::uint32_t i = 0; i < count; ++i)
        bytes += package::LzmaBlockHeader{static_cast<std::uint32_t>(stream.size()), blockBytes}.encode() + stream;
    return bytes;
}

struct InFlight {
    const std::string* bytes;
    unsigned threads;
    int blocksAhead;
};

// The block being read and those decoded ahead of it hold no more than 64 MiB of decoded bytes,
// whatever the processors: a block of more than half of that is decoded alone.
TEST(CompressedData, KeepsTheDecodedBytesInFlightWithinTheirBound)
{
    const std::string sixteen = blocksOfZeros(16u << 20, 5);
    const std::string forty = blocksOfZeros(40u << 20, 3);
    for (const InFlight& c : {InFlight{&sixteen, 8, 3}, InFlight{&sixteen, 1, 1}, InFlight{&forty, 8, 0}}) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.blocksAhead) + " ahead");
        EXPECT_EQ(readsForTheFirstByte(*c.bytes, c.threads), 1 + 2 * (1 + c.blocksAhead));
    }
}

// A part far into the data, such as the publisher's texts after the files, is reached without
// decoding the blocks before it: only their headers are read.
TEST(CompressedData, SkipsWholeBlocksUndecoded)
{
    const std::string data = sample(20 * SmallBlock + 500);
    const std::string bytes = compressed(data);
    FileLog log;
    platform::sim::ThreadJobs jobs;
    package::DecodedData decoded(std::make_unique<MemoryFile>(bytes, log), jobs, 2);
    log.reads = 0;

    EXPECT_EQ(decoded.skip(19 * SmallBlock), 19 * SmallBlock);
    EXPECT_EQ(log.reads, 19);
    EXPECT_EQ(decoded.skip(100), 100u);
    std::string rest(SmallBlock + 400, '\0');
    EXPECT_EQ(decoded.read(rest.data(), rest.size()), rest.size());
    EXPECT_EQ(rest, data.substr(19 * SmallBlock + 100));
    EXPECT_EQ(decoded.skip(10), 0u);
}

// Skips that end inside blocks, with blocks decoded ahead, give the same bytes as reading.
TEST(CompressedData, SkipsAndReadsInTurnAsReadingAlone)
{
    const std::string data = sample(6 * SmallBlock + 77);
    const std::string bytes = compressed(data);
    FileLog log;
    platform::sim::ThreadJobs jobs;
    package::DecodedData decoded(std::make_unique<MemoryFile>(bytes, log), jobs, 3);
    std::string kept;
    std::string piece(700, '\0');
    std::uint64_t at = 0;
    while (at < data.size()) {
        const std::size_t got = decoded.read(piece.data(), piece.size());
        kept += data.substr(at, got) == piece.substr(0, got) ? "" : "mismatch at " + std::to_string(at) + "\n";
        at += got + decoded.skip(SmallBlock + 300);
    }
    EXPECT_EQ(kept, "");
    EXPECT_EQ(at, data.size());
}

TEST(CompressedData, IsSmallerAndTheSameForTheSameBytes)
{
    const std::string data = sample(20 * SmallBlock);
    EXPECT_LT(compressed(data).size(), data.size() / 4);
    EXPECT_EQ(compressed(data), compressed(data));
}

// Offsets into a compressed sample of three blocks of SmallBlock bytes.
constexpr std::size_t Preamble = package::LzmaBlocks::PreambleBytes;
constexpr std::size_t DictionaryAt = 13;
constexpr std::size_t FirstStream = Preamble + package::LzmaBlocks::BlockHeaderBytes;

std::string put(std::string bytes, std::size_t offset, std::uint64_t value, std::size_t width)
{
    std::string encoded;
    package::appendLittleEndian(encoded, value, width);
    return bytes.replace(offset, width, encoded);
}

struct Damage {
    const char* name;
    std::function<std::string(std::string)> damage;
    const char* reason;
};

TEST(CompressedData, DamageIsRefusedAsADamagedSetupNamingWhatWasFound)
{
    const std::string good = compressed(sample(3 * SmallBlock));
    const auto firstCompressed = static_cast<std::size_t>(package::littleEndian(good, Preamble, 4));
    const Damage damages[] = {
        {"a flipped byte in a block", [](std::string b) { return put(b, FirstStream + 40, static_cast<unsigned char>(b.at(FirstStream + 40)) ^ 0x55u, 1); }, "block 1 of the compressed data does not decode to its length"},
        {"a block's decoded length", [](std::string b) { return put(b, Preamble + 4, SmallBlock - 1, 4); },
         "block 1 of the compressed data states 4095 decoded bytes, where 4096 are due"},
        {"cut short", [](std::string b) { return b.substr(0, b.size() - 10); }, "cut short in block 3"},
        {"cut inside the preamble", [](std::string b) { return b.substr(0, 10); }, "cut short in the compressed data's preamble"},
        {"a dictionary of 4 GiB", [](std::string b) { return put(b, DictionaryAt, 0xffffffff, 4); },
         "dictionary of 4294967295 bytes, more than the 67108864 allowed"},
        {"blocks of no bytes", [](std::string b) { return put(b, 8, 0, 4); }, "states blocks of 0 bytes"},
        {"blocks over 64 MiB", [](std::string b) { return put(b, 8, (64u << 20) + 1, 4); }, "states blocks of 67108865 bytes"},
        {"bytes after the last block", [](std::string b) { return b + "x"; }, "goes on after its last block"},
        {"a byte more in a block",
         [firstCompressed](std::string b) {
             b.insert(FirstStream + firstCompressed, 1, '\0');
             return put(b, Preamble, firstCompressed + 1, 4);
         },
         "block 1 of the compressed data does not decode to its length"},
        {"a compressed length no block can have",
         [](std::string b) { return put(b, Preamble, 0xffffffff, 4); },
         "block 1 of the compressed data states 4294967295 compressed bytes, more than 4096 bytes can take"},
        {"a decoded length past the blocks", [](std::string b) { return put(b, 0, 4 * SmallBlock, 8); }, "cut short in block 4"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        try {
            decoded(damage.damage(good));
            ADD_FAILURE() << "decoded without complaint";
        } catch (const package::DamagedSetup& damaged) {
            EXPECT_STREQ(damaged.what(), package::DamagedSetup::Message);
            EXPECT_NE(damaged.reason().find(damage.reason), std::string::npos) << damaged.reason();
        }
    }
}

}  // namespace
}  // namespace mkpackage_test

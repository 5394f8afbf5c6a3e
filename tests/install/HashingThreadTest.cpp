#include "install/HashingThread.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Keeps every byte it is given in a log that the test owns, or fails as told.
class RecordingSha256 : public platform::Sha256 {
public:
    explicit RecordingSha256(std::string& log, bool failing = false) : log_(log), failing_(failing) {}

    void update(const char* data, std::size_t size) override
    {
        if (failing_)
            throw platform::Error("the hash failed");
        log_.append(data, size);
    }

    platform::Sha256Digest finish() override { return {}; }

private:
    std::string& log_;
    bool failing_;
};

std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

// More than all chunks together, in pieces that do not fit a chunk evenly, interleaved with a
// second hash, so that the thread must wait for room and keep the two apart.
TEST(HashingThread, EachHashGetsItsBytesInOrder)
{
    const std::string big = pattern(5 * install::HashingThread::ChunkBytes + 3);
    std::string bigLog;
    std::string smallLog;
    install::HashingThread thread;
    install::ThreadedSha256 bigHash(thread, std::make_unique<RecordingSha256>(bigLog));
    install::ThreadedSha256 smallHash(thread, std::make_unique<RecordingSha256>(smallLog));

    std::string small;
    for (std::size_t at = 0; at < big.size(); at += 100000) {
        bigHash.update(big.data() + at, std::min<std::size_t>(100000, big.size() - at));
        smallHash.update("x", 1);
        small += 'x';
    }
    bigHash.finish();
    smallHash.finish();

    EXPECT_EQ(bigLog, big);
    EXPECT_EQ(smallLog, small);
}

TEST(HashingThread, AFailureOnTheThreadIsThrownByFinish)
{
    std::string log;
    install::HashingThread thread;
    install::ThreadedSha256 hash(thread, std::make_unique<RecordingSha256>(log, true));
    hash.update("abc", 3);

    EXPECT_THROW(hash.finish(), platform::Error);
}

// A copy stopped by an error drops its hash with bytes still queued.
TEST(HashingThread, AHashDroppedEarlyIsLetGoOfFirst)
{
    const std::string bytes = pattern(3 * install::HashingThread::ChunkBytes);
    std::string log;
    install::HashingThread thread;
    {
        install::ThreadedSha256 hash(thread, std::make_unique<RecordingSha256>(log));
        hash.update(bytes.data(), bytes.size());
    }
    EXPECT_EQ(log, bytes);
}

}  // namespace

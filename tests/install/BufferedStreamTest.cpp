#include "MemoryFile.h"

#include "install/BufferedReader.h"
#include "install/BufferedWriter.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string counting(std::size_t size)
{
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i)
        bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

TEST(BufferedReader, BlocksAndBytesComeInOrderAcrossRefills)
{
    FileLog log;
    MemoryFile file(counting(23), log);
    install::BufferedReader reader(file, 8);

    std::string seen;
    for (int block = 0; block < 3; ++block) {
        const char* bytes = reader.take(5);
        ASSERT_NE(bytes, nullptr);
        seen.append(bytes, 5);
        char byte;
        ASSERT_EQ(reader.read(&byte, 1), 1u);
        seen += byte;
    }
    char rest[8];
    EXPECT_EQ(reader.read(rest, 8), 5u);
    seen.append(rest, 5);

    EXPECT_EQ(seen, counting(23));
}

TEST(BufferedReader, ShortBlockAtTheEndIsNotTaken)
{
    FileLog log;
    MemoryFile file(counting(7), log);
    install::BufferedReader reader(file, 8);

    ASSERT_NE(reader.take(5), nullptr);
    EXPECT_EQ(reader.take(5), nullptr);
    char byte;
    EXPECT_EQ(reader.read(&byte, 1), 1u);
    EXPECT_EQ(byte, 'f');
}

TEST(BufferedReader, SmallReadsCostOneSystemReadPerBuffer)
{
    FileLog log;
    MemoryFile file(counting(4096), log);
    install::BufferedReader reader(file, 1024);

    char byte;
    while (reader.read(&byte, 1) == 1) {
    }

    // Four full buffers, then the read that finds the end.
    EXPECT_EQ(log.reads, 5);
}

TEST(BufferedWriter, KeepsWhatWasAcceptedWhenDestroyedOnAnErrorsWay)
{
    FileLog log;
    {
        install::BufferedWriter writer(16);
        writer.open(std::make_unique<MemoryFile>("", log));
        writer.write("0123456789", 10);
        writer.writeByte('x');
    }
    EXPECT_EQ(log.written, "0123456789x");
}

TEST(BufferedWriter, ShortWriteOfTheSystemIsDiskFull)
{
    FileLog log;
    auto file = std::make_unique<MemoryFile>("", log);
    file->room = 12;
    install::BufferedWriter writer(8);
    writer.open(std::move(file));
    writer.write("01234567", 8);

    try {
        writer.write("89abcdef", 8);
        writer.close();
        FAIL() << "a full disk went unnoticed";
    } catch (const platform::IoError& error) {
        EXPECT_EQ(error.code(), platform::IoError::ShortWrite);
        EXPECT_STREQ(error.what(), "Disk full");
    }
}

TEST(BufferedWriter, EachFileGetsOnlyItsOwnBytes)
{
    FileLog first;
    FileLog second;
    install::BufferedWriter writer(64);

    writer.open(std::make_unique<MemoryFile>("", first));
    writer.write("first", 5);
    writer.close();
    writer.open(std::make_unique<MemoryFile>("", second));
    writer.writeByte('2');
    writer.close();

    EXPECT_EQ(first.written, "first");
    EXPECT_TRUE(first.closed);
    EXPECT_EQ(second.written, "2");
}

}  // namespace

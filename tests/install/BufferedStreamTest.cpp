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
    MemoryFile file(counting(23));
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
    MemoryFile file(counting(7));
    install::BufferedReader reader(file, 8);

    ASSERT_NE(reader.take(5), nullptr);
    EXPECT_EQ(reader.take(5), nullptr);
    char byte;
    EXPECT_EQ(reader.read(&byte, 1), 1u);
    EXPECT_EQ(byte, 'f');
}

TEST(BufferedReader, SmallReadsCostOneSystemReadPerBuffer)
{
    MemoryFile file(counting(4096));
    install::BufferedReader reader(file, 1024);

    char byte;
    while (reader.read(&byte, 1) == 1) {
    }

    // Four full buffers, then the read that finds the end.
    EXPECT_EQ(file.reads, 5);
}

TEST(BufferedWriter, KeepsWhatWasAcceptedWhenDestroyedOnAnErrorsWay)
{
    auto file = std::make_unique<MemoryFile>("");
    MemoryFile& written = *file;
    {
        install::BufferedWriter writer(16);
        writer.open(std::move(file));
        writer.write("0123456789", 10);
        writer.writeByte('x');
    }
    EXPECT_EQ(written.written, "0123456789x");
}

TEST(BufferedWriter, ShortWriteOfTheSystemIsDiskFull)
{
    auto file = std::make_unique<MemoryFile>("");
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
    auto first = std::make_unique<MemoryFile>("");
    auto second = std::make_unique<MemoryFile>("");
    MemoryFile& firstFile = *first;
    MemoryFile& secondFile = *second;
    install::BufferedWriter writer(64);

    writer.open(std::move(first));
    writer.write("first", 5);
    writer.close();
    writer.open(std::move(second));
    writer.writeByte('2');
    writer.close();

    EXPECT_EQ(firstFile.written, "first");
    EXPECT_TRUE(firstFile.closed);
    EXPECT_EQ(secondFile.written, "2");
}

}  // namespace

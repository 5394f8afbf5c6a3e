// The file table as a value: sizes of 0 or less take no bytes, each file starts where the ones
// before it end, and a size line that is not an integer fails only where it is needed.
#include "DescribedPackage.h"
#include "config/IntegerLine.h"
#include "package/PackedFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `table` begins with the line that counts the files, followed by a name and a size line for each.
std::string configWith(const std::string& table)
{
    return "Demo\r\nDemo\\\r\n\r\nDemo\r\n\r\n\r\n\r\n" + table;
}

TEST(PackedFiles, OffsetsAndTotalCountNoBytesForSizesOfZeroOrLess)
{
    const auto package = synthetic::describedAs(configWith("4\r\na.txt\r\n10\r\nb.txt\r\n-5\r\nc.txt\r\n0\r\nd.txt\r\n$10\r\n"));
    const package::PackedFiles files(package);
    EXPECT_EQ(files.count(), 4);
    EXPECT_EQ(files.name(4), "d.txt");
    EXPECT_EQ(files.size(2), -5);
    // $10 is hexadecimal, 16: the sizes count as 10, 0, 0 and 16. Files are numbered from 1, and
    // offset 5, one past the last file, is the end of the data, 26.
    const std::uint64_t offsets[] = {0, 10, 10, 10, 26};
    for (std::int64_t file = 1; file <= 5; ++file)
        EXPECT_EQ(files.offset(file), offsets[file - 1]) << "file " << file;
    EXPECT_EQ(files.totalBytes(), 26u);
}

TEST(PackedFiles, SizesAddingUpToMoreThanAFileHoldsAreADamagedPackage)
{
    // Twice 2^63-1 is 2^64-2, which still fits 64 unsigned bits; the last 2 bytes bring the sum to
    // 2^64, which would wrap to 0.
    const auto package = synthetic::describedAs(configWith("3\r\na\r\n9223372036854775807\r\nb\r\n9223372036854775807\r\nc\r\n2\r\n#taviro-utf8\r\n"));
    const package::PackedFiles files(package);
    EXPECT_EQ(files.offset(2), 9223372036854775807u);
    try {
        files.totalBytes();
        FAIL() << "the sum wrapped round";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "config.txt of Demo is damaged: the sizes of its files add up to more bytes than "
                                   "any file can hold. Please obtain the package again.");
    }
}

TEST(PackedFiles, ABadSizeLineFailsOnlyWhereItIsNeededAndAgainAtEveryAsk)
{
    const auto package = synthetic::describedAs(configWith("3\r\na.txt\r\n1\r\nb.txt\r\n2\r\nc.txt\r\nthree\r\n"));
    const package::PackedFiles files(package);
    EXPECT_EQ(files.name(3), "c.txt");
    // An offset needs only the sizes before it, 1 + 2 here, so the bad third size does not matter.
    EXPECT_EQ(files.offset(3), 3u);
    EXPECT_THROW(files.size(3), config::ConversionError);
    EXPECT_THROW(files.totalBytes(), config::ConversionError);
    // Asked twice because a failed sum must not be kept and handed out as a total the second time.
    EXPECT_THROW(files.totalBytes(), config::ConversionError);
    EXPECT_EQ(files.offset(2), 1u);
}

TEST(PackedFiles, NoFilesTakeNoBytes)
{
    // A count below 0 means no files, as 0 does.
    for (const char* count : {"0", "-2"}) {
        const auto package = synthetic::describedAs(configWith(std::string(count) + "\r\n"));
        EXPECT_EQ(package::PackedFiles(package).totalBytes(), 0u) << count;
    }
}

}  // namespace

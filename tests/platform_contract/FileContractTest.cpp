#include "PlatformContract.h"

#include <array>
#include <functional>

namespace {

std::string readAll(platform::File& file)
{
    std::array<char, 64> buffer{};
    std::string contents;
    while (const auto count = file.read(buffer.data(), buffer.size())) {
        contents.append(buffer.data(), count);
    }
    return contents;
}

TEST_F(PlatformContract, OpeningWhatIsNotThereFailsWithTheSystemsCode)
{
    const struct {
        const char* what;
        std::function<void()> open;
        std::string error;
    } cases[] = {
        {"missing file", [&] { platform().openForReading(inScratch("missing.dat")); }, "2 File not found"},
        {"missing folder", [&] { platform().openForReading(inScratch("Missing\\file.dat")); }, "3 Invalid filename"},
        {"created in a missing folder", [&] { platform().createFile(inScratch("Missing\\file.dat")); },
         "3 Invalid filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ioErrorOf(c.open), c.error);
    }
}

TEST_F(PlatformContract, ReadOnlyFileCannotBeCreatedButOpensForReading)
{
    under().writeFile(inScratch("locked.txt"), "kept");
    under().makeReadOnly(inScratch("locked.txt"));

    EXPECT_EQ(ioErrorOf([&] { platform().createFile(inScratch("locked.txt")); }), "5 File access denied");

    const auto file = platform().openForReading(inScratch("locked.txt"));
    EXPECT_EQ(readAll(*file), "kept");
    file->close();
}

TEST_F(PlatformContract, ReadsAreShortOnlyAtTheEndOfTheFile)
{
    under().writeFile(inScratch("data.bin"), "0123456789");
    const auto file = platform().openForReading(inScratch("data.bin"));
    char buffer[4];

    EXPECT_EQ(file->read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(file->read(buffer, 4), 4u);
    EXPECT_EQ(file->read(buffer, 4), 2u);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(file->read(buffer, 4), 0u);
    file->close();
}

TEST_F(PlatformContract, SizeIsTheFilesLengthWhereverReadingStands)
{
    under().writeFile(inScratch("data.bin"), "0123456789");
    under().writeFile(inScratch("empty.bin"), "");
    const auto file = platform().openForReading(inScratch("data.bin"));
    char buffer[4];

    EXPECT_EQ(file->size(), 10u);
    file->read(buffer, 4);
    EXPECT_EQ(file->size(), 10u);
    file->close();
    EXPECT_EQ(platform().openForReading(inScratch("empty.bin"))->size(), 0u);
}

TEST_F(PlatformContract, ProgramFileIsTheRunningProgramAndOpensForReading)
{
    const auto path = platform().programFile();
    ASSERT_TRUE(path);
    const auto file = platform().openForReading(*path);
    char signature[2];

    ASSERT_EQ(file->read(signature, 2), 2u);
    EXPECT_EQ(std::string(signature, 2), "MZ");
    file->close();
}

TEST_F(PlatformContract, CreatedFileHoldsWhatWasWritten)
{
    const std::string bytes("binary\0\r\n\xff bytes", 17);
    const auto file = platform().createFile(inScratch("out.bin"));
    EXPECT_EQ(file->write(bytes.data(), bytes.size()), bytes.size());
    file->close();

    EXPECT_EQ(under().readFile(inScratch("out.bin")), bytes);
}

TEST_F(PlatformContract, CreateEmptiesAnExistingFile)
{
    under().writeFile(inScratch("old.txt"), "old contents");

    platform().createFile(inScratch("old.txt"))->close();

    EXPECT_EQ(under().readFile(inScratch("old.txt")), "");
}

TEST_F(PlatformContract, WriteIsShortWhenTheDriveIsFull)
{
    if (!under().limitWritableBytes(5)) {
        GTEST_SKIP() << "this platform's fixture cannot fill its drive";
    }
    const std::string bytes = "0123456789";
    const auto file = platform().createFile(inScratch("full.bin"));

    const auto written = file->write(bytes.data(), bytes.size());
    file->close();

    EXPECT_LT(written, bytes.size());
    EXPECT_EQ(under().readFile(inScratch("full.bin")), bytes.substr(0, written));
}

}  // namespace

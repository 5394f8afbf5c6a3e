#include "PlatformContract.h"

#include <array>
#include <functional>
#include <type_traits>
#include <utility>

namespace {

std::string readAll(platform::ReadableFile& file)
{
    std::array<char, 64> buffer{};
    std::string contents;
    while (const auto count = file.read(buffer.data(), buffer.size())) {
        contents.append(buffer.data(), count);
    }
    return contents;
}

// A file opened for reading offers no write at all.
static_assert(!std::is_base_of_v<platform::WritableFile,
                                 decltype(std::declval<platform::Platform&>().openForReading(""))::element_type>);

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

TEST_F(PlatformContract, SkippingMovesTheReadingWithinTheFile)
{
    under().writeFile(inScratch("data.bin"), "0123456789");
    const auto file = platform().openForReading(inScratch("data.bin"));
    char buffer[2];

    EXPECT_EQ(file->read(buffer, 2), 2u);
    EXPECT_EQ(file->skip(5), 5u);
    EXPECT_EQ(file->read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "78");
    // Past the end it moves as far as the file goes, and no further.
    EXPECT_EQ(file->skip(100), 1u);
    EXPECT_EQ(file->read(buffer, 2), 0u);
    EXPECT_EQ(file->skip(1), 0u);
    file->close();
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

TEST_F(PlatformContract, AnOpenFileKnowsItsLength)
{
    under().writeFile(inScratch("data.bin"), "0123456789");
    const auto read = platform().openForReading(inScratch("data.bin"));
    char buffer[4];
    read->read(buffer, 4);
    EXPECT_EQ(read->size(), 10u);
    read->close();

    const auto written = platform().createFile(inScratch("new.bin"));
    EXPECT_EQ(written->size(), 0u);
    written->write("abc", 3);
    EXPECT_EQ(written->size(), 3u);
    written->close();
}

TEST_F(PlatformContract, RemovedFileIsGoneAndCanBeMadeAgain)
{
    under().writeFile(inScratch("part.bin"), "half");
    // Seen once, so that a sim which remembers names must forget this one.
    EXPECT_TRUE(platform().attributes(inScratch("PART.BIN")).has_value());

    platform().removeFile(inScratch("PART.BIN"));

    EXPECT_EQ(under().readFile(inScratch("part.bin")), std::nullopt);
    EXPECT_FALSE(platform().attributes(inScratch("part.bin")).has_value());
    EXPECT_EQ(ioErrorOf([&] { platform().openForReading(inScratch("part.bin")); }), "2 File not found");
    platform().createFile(inScratch("part.bin"))->close();
    EXPECT_EQ(under().readFile(inScratch("part.bin")), "");
}

TEST_F(PlatformContract, RemovingWhatCannotBeRemovedFailsWithTheSystemsCode)
{
    under().writeFile(inScratch("locked.txt"), "kept");
    under().makeReadOnly(inScratch("locked.txt"));
    const struct {
        const char* what;
        std::string path;
        std::string error;
    } cases[] = {
        {"missing file", inScratch("missing.dat"), "2 File not found"},
        {"missing folder", inScratch("Missing\\file.dat"), "3 Invalid filename"},
        {"read-only file", inScratch("locked.txt"), "5 File access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ioErrorOf([&] { platform().removeFile(c.path); }), c.error);
    }
    EXPECT_EQ(under().readFile(inScratch("locked.txt")), "kept");
}

}  // namespace

namespace {

// A log must never replace an earlier one: creating anew refuses a taken name, whatever is in it.
TEST_F(PlatformContract, CreatingANewFileRefusesATakenNameAndKeepsItsContents)
{
    under().writeFile(inScratch("earlier.log"), "kept");
    platform().createDirectory(inScratch("Folder"));

    EXPECT_EQ(ioErrorOf([&] { platform().createNewFile(inScratch("earlier.log")); }), "80 I/O error 80");
    EXPECT_NE(ioErrorOf([&] { platform().createNewFile(inScratch("Folder")); }), "no IoError");
    EXPECT_EQ(ioErrorOf([&] { platform().createNewFile(inScratch("Missing\\new.log")); }), "3 Invalid filename");
    EXPECT_EQ(under().readFile(inScratch("earlier.log")), "kept");

    const auto file = platform().createNewFile(inScratch("new.log"));
    EXPECT_EQ(file->write("line\r\n", 6), 6u);
    file->close();
    EXPECT_EQ(under().readFile(inScratch("new.log")), "line\r\n");
}

TEST_F(PlatformContract, TemporaryFolderIsAnAbsolutePathEndingInABackslash)
{
    const std::string folder = platform().temporaryDirectory();
    ASSERT_GE(folder.size(), 3u);
    EXPECT_EQ(folder.substr(1, 2), ":\\");
    EXPECT_EQ(folder.back(), '\\');
}

}  // namespace

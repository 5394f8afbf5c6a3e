#include "PlatformContract.h"

#include <algorithm>
#include <cctype>

namespace {

using platform::Platform;

TEST_F(PlatformContract, CreatesOneDirectoryLevelOnly)
{
    platform().createDirectory(inScratch("New"));
    EXPECT_TRUE(platform().directoryExists(inScratch("New")));

    under().writeFile(inScratch("file.txt"), "x");
    const std::string alreadyExists = "183 I/O error 183";
    EXPECT_EQ(ioErrorOf([&] { platform().createDirectory(inScratch("New")); }), alreadyExists);
    EXPECT_EQ(ioErrorOf([&] { platform().createDirectory(inScratch("file.txt")); }), alreadyExists);
    EXPECT_EQ(ioErrorOf([&] { platform().createDirectory(inScratch("Missing\\New")); }), "3 Invalid filename");
    EXPECT_FALSE(platform().directoryExists(inScratch("Missing")));
}

TEST_F(PlatformContract, AttributesTellFilesFromDirectories)
{
    platform().createDirectory(inScratch("Folder"));
    under().writeFile(inScratch("plain.txt"), "x");
    under().writeFile(inScratch("locked.txt"), "x");
    under().makeReadOnly(inScratch("locked.txt"));

    const auto folder = platform().attributes(inScratch("Folder"));
    ASSERT_TRUE(folder.has_value());
    EXPECT_NE(*folder & Platform::DirectoryAttribute, 0u);

    const auto plain = platform().attributes(inScratch("plain.txt"));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain & (Platform::DirectoryAttribute | ReadOnlyAttribute), 0u);

    const auto locked = platform().attributes(inScratch("locked.txt"));
    ASSERT_TRUE(locked.has_value());
    EXPECT_EQ(*locked & (Platform::DirectoryAttribute | ReadOnlyAttribute), ReadOnlyAttribute);

    EXPECT_FALSE(platform().attributes(inScratch("missing.txt")).has_value());
    EXPECT_FALSE(platform().attributes(inScratch("Missing\\file.txt")).has_value());
    EXPECT_FALSE(platform().directoryExists(inScratch("plain.txt")));
}

TEST_F(PlatformContract, FreeSpaceIsReportedForTheScratchDrive)
{
    const auto space = platform().freeSpace(scratch());
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(*space, 0u);
}

TEST_F(PlatformContract, DrivesIncludeTheScratchDriveInLowerCase)
{
    const auto drives = platform().drives();
    const char letter = static_cast<char>(std::tolower(scratchDrive()));
    EXPECT_NE(std::find(drives.begin(), drives.end(), letter), drives.end());
    EXPECT_TRUE(std::is_sorted(drives.begin(), drives.end()));
}

TEST_F(PlatformContract, SubdirectoriesAreSortedWithoutRegardToCase)
{
    for (const char* name : {"beta", "Alpha", "gamma"}) {
        platform().createDirectory(inScratch(name));
    }
    under().writeFile(inScratch("aFile.txt"), "x");

    EXPECT_EQ(platform().subdirectories(scratch()), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_TRUE(platform().subdirectories(inScratch("Missing")).empty());
}

}  // namespace

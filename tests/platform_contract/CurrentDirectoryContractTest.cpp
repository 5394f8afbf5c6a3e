#include "PlatformContract.h"

#include <cctype>

namespace {

TEST_F(PlatformContract, CurrentDirectoryReadsBackInTheCaseItWasSet)
{
    platform().createDirectory(inScratch("Mixed"));

    platform().setCurrentDirectory(inScratch("mIXED"));
    EXPECT_EQ(platform().currentDirectory(), inScratch("mIXED"));

    platform().setCurrentDirectory(inScratch("Mixed\\"));
    EXPECT_EQ(platform().currentDirectory(), inScratch("Mixed"));
}

TEST_F(PlatformContract, RelativeDirectoriesStartFromTheCurrentOne)
{
    platform().createDirectory(inScratch("Sub"));
    platform().setCurrentDirectory(scratch());

    platform().setCurrentDirectory("Sub");
    EXPECT_EQ(platform().currentDirectory(), inScratch("Sub"));

    platform().setCurrentDirectory("..");
    EXPECT_EQ(platform().currentDirectory(), scratch());

    platform().setCurrentDirectory(".\\Sub\\..\\Sub");
    EXPECT_EQ(platform().currentDirectory(), inScratch("Sub"));
}

TEST_F(PlatformContract, DriveRootReadsBackWithItsLetterAsSet)
{
    for (const char letter :
         {static_cast<char>(std::tolower(scratchDrive())), static_cast<char>(std::toupper(scratchDrive()))}) {
        const std::string root{letter, ':', '\\'};
        platform().setCurrentDirectory(root);
        EXPECT_EQ(platform().currentDirectory(), root);
    }
}

TEST_F(PlatformContract, BareDriveStaysInTheDrivesCurrentDirectory)
{
    platform().createDirectory(inScratch("Sub"));
    platform().setCurrentDirectory(inScratch("Sub"));

    platform().setCurrentDirectory(std::string{scratchDrive(), ':'});

    EXPECT_EQ(platform().currentDirectory(), inScratch("Sub"));
}

TEST_F(PlatformContract, SettingADirectoryThatIsNotThereFails)
{
    under().writeFile(inScratch("file.txt"), "x");
    platform().setCurrentDirectory(scratch());
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {inScratch("Missing"), "2 File not found"},
        {inScratch("Missing\\Deeper"), "3 Invalid filename"},
        {inScratch("file.txt"), "267 I/O error 267"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ioErrorOf([&] { platform().setCurrentDirectory(c.path); }), c.error);
        EXPECT_EQ(platform().currentDirectory(), scratch());
    }
}

}  // namespace

#include "PlatformContract.h"

namespace {

// A file that another holds open, sharing only reading, can be read but neither written nor
// removed, each refused with the sharing violation (32); of the files asked about, the platform
// names it alone as in use, and once it is let go neither refusal nor the naming stays.
TEST_F(PlatformContract, AFileHeldOpenByAnotherRefusesWritingAndRemovalUntilLetGo)
{
    const std::string held = inScratch("held.dll");
    const std::string free = inScratch("free.dll");
    under().writeFile(held, "image");
    under().writeFile(free, "other");
    under().holdOpen(held);

    EXPECT_EQ(ioErrorOf([&] { platform().createFile(held); }), "32 I/O error 32");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFile(held); }), "32 I/O error 32");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(scratch(), "held.dll"); }), "32 I/O error 32");
    char bytes[16] = {};
    EXPECT_EQ(std::string(bytes, platform().openForReading(held)->read(bytes, sizeof bytes)), "image");
    EXPECT_EQ(platform().filesInUse({free, held, inScratch("missing.dll")}).files, std::vector<std::string>{held});

    under().letGo(held);
    EXPECT_TRUE(platform().filesInUse({free, held}).files.empty());
    platform().removeFile(held);
    EXPECT_EQ(under().readFile(held), std::nullopt);
    EXPECT_EQ(under().readFile(free), "other");
}

// A session of closing and restarting: closing for files that nobody holds closes nobody, the
// restart after it starts nobody, and a restart without a close before it has nobody to start.
TEST_F(PlatformContract, ClosingForFilesNobodyHoldsClosesAndRestartsNobody)
{
    const std::string free = inScratch("free.dll");
    under().writeFile(free, "free");

    EXPECT_TRUE(platform().restartApplications().empty());
    platform().closeApplications({free});
    EXPECT_TRUE(platform().restartApplications().empty());
    EXPECT_EQ(under().readFile(free), "free");
}

}  // namespace

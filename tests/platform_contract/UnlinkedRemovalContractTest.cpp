#include "PlatformContract.h"

namespace {

TEST_F(PlatformContract, AFileOrEmptyFolderIsRemovedByItsNameInItsFolder)
{
    under().writeFile(inScratch("a.txt"), "a");
    platform().createDirectory(inScratch("Empty"));
    platform().createDirectory(inScratch("Full"));
    under().writeFile(inScratch("Full\\kept.txt"), "kept");

    platform().removeFileIn(scratch(), "A.TXT");
    platform().removeFolderIn(scratch() + "\\", "Empty");

    EXPECT_FALSE(platform().attributes(inScratch("a.txt")).has_value());
    EXPECT_FALSE(platform().attributes(inScratch("Empty")).has_value());
    EXPECT_EQ(ioErrorOf([&] { platform().removeFolderIn(scratch(), "Full"); }), "145 I/O error 145");
    EXPECT_EQ(under().readFile(inScratch("Full\\kept.txt")), "kept");
}

TEST_F(PlatformContract, ARemovalByNameRefusesWhatIsNotOnePlainEntryOfItsFolder)
{
    platform().createDirectory(inScratch("Sub"));
    under().writeFile(inScratch("Sub\\a.txt"), "a");
    under().writeFile(inScratch("locked.txt"), "locked");
    under().makeReadOnly(inScratch("locked.txt"));
    const struct {
        bool folder;
        std::string in;
        std::string name;
        std::string error;
    } refused[] = {
        {false, scratch(), "Sub\\a.txt", "123 I/O error 123"},
        {false, scratch(), "Sub/a.txt", "123 I/O error 123"},
        {false, inScratch("Sub"), "..", "123 I/O error 123"},
        {false, scratch(), "", "123 I/O error 123"},
        {false, scratch(), "missing.txt", "2 File not found"},
        {false, inScratch("Missing"), "a.txt", "3 Invalid filename"},
        {false, scratch(), "locked.txt", "5 File access denied"},
        {false, scratch(), "Sub", "5 File access denied"},
        {true, scratch(), "locked.txt", "267 I/O error 267"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.in + " | " + c.name);
        EXPECT_EQ(ioErrorOf([&] {
                      if (c.folder)
                          platform().removeFolderIn(c.in, c.name);
                      else
                          platform().removeFileIn(c.in, c.name);
                  }),
                  c.error);
    }
    EXPECT_EQ(under().readFile(inScratch("Sub\\a.txt")), "a");
    EXPECT_EQ(under().readFile(inScratch("locked.txt")), "locked");
}

// A folder outside, and links in the scratch folder to it and to a file in it.
TEST_F(PlatformContract, ARemovalByNameNeverFollowsALink)
{
    platform().createDirectory(inScratch("Outside"));
    under().writeFile(inScratch("Outside\\victim.txt"), "keep me");
    platform().createDirectory(inScratch("Install"));
    if (!under().makeLink(inScratch("Install\\sub"), inScratch("Outside"), true) ||
        !under().makeLink(inScratch("Install\\planted.txt"), inScratch("Outside\\victim.txt"), false))
        GTEST_SKIP() << "this system makes no links for the test";

    const std::string install = inScratch("Install");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install + "\\sub", "victim.txt"); }), "5 File access denied");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install + "\\sub\\", "victim.txt"); }), "5 File access denied");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install, "planted.txt"); }), "5 File access denied");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFolderIn(install, "sub"); }), "5 File access denied");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install, "sub"); }), "5 File access denied");

    EXPECT_EQ(under().readFile(inScratch("Outside\\victim.txt")), "keep me");
    EXPECT_TRUE(platform().attributes(install + "\\sub").has_value());
    EXPECT_TRUE(platform().attributes(install + "\\planted.txt").has_value());
}

}  // namespace

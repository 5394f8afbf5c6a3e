/*
 * Exercises removal by a root folder and a path below it, and the link check that goes with it.
 * The tests lay out files and folders in the scratch folder, make the calls, then read the disk
 * back, so a refusal passes only if the files it was aimed at are still there. Refusals are
 * compared as the text ioErrorOf gives, an error number and its message, so both are part of the
 * contract.
 */
#include "PlatformContract.h"

namespace {

TEST_F(PlatformContract, AFileOrEmptyFolderIsRemovedByItsPathBelowItsRoot)
{
    under().writeFile(inScratch("a.txt"), "a");
    platform().createDirectory(inScratch("Empty"));
    platform().createDirectory(inScratch("Full"));
    under().writeFile(inScratch("Full\\kept.txt"), "kept");
    platform().createDirectory(inScratch("Tree"));
    platform().createDirectory(inScratch("Tree\\Deep"));
    under().writeFile(inScratch("Tree\\Deep\\b.txt"), "b");

    // Names match without regard to case, and the root works with or without a closing backslash:
    // "A.TXT" removes a.txt, and "tree\DEEP\b.txt" passes through two folders first.
    platform().removeFileIn(scratch(), "A.TXT");
    platform().removeFolderIn(scratch() + "\\", "Empty");
    platform().removeFileIn(scratch(), "tree\\DEEP\\b.txt");
    // Must follow the removal of b.txt, since only an empty folder can go; before it, this call
    // would end like the one on "Full" below.
    platform().removeFolderIn(scratch() + "\\", "Tree\\Deep");

    EXPECT_FALSE(platform().attributes(inScratch("a.txt")).has_value());
    EXPECT_FALSE(platform().attributes(inScratch("Empty")).has_value());
    // Only the last name of a path is removed: Tree stays although taking Deep away left it empty.
    EXPECT_EQ(platform().directoryEntries(inScratch("Tree")), std::vector<std::string>{});
    // 145 is the system's error for a folder that is not empty. Removal does not recurse, so
    // kept.txt must survive.
    EXPECT_EQ(ioErrorOf([&] { platform().removeFolderIn(scratch(), "Full"); }), "145 I/O error 145");
    EXPECT_EQ(under().readFile(inScratch("Full\\kept.txt")), "kept");
}

// A path is judged as it is written, not tidied first. "Sub\.\a.txt" and "Sub\\a.txt" would both
// reach the existing Sub\a.txt if they were normalised, yet they end in 123, the error for a
// malformed name.
TEST_F(PlatformContract, ARemovalRefusesWhatIsNotAPathOfPlainNamesBelowItsRoot)
{
    platform().createDirectory(inScratch("Sub"));
    under().writeFile(inScratch("Sub\\a.txt"), "a");
    under().writeFile(inScratch("locked.txt"), "locked");
    under().makeReadOnly(inScratch("locked.txt"));
    const struct {
        // Chooses the call: removeFolderIn when true, removeFileIn when false.
        bool folder;
        std::string in;
        std::string name;
        // A missing last name gives 2, while a missing folder on the way gives 3, whether it is in
        // the root or in the name. Using the wrong call for what is there gives 5 for a folder
        // removed as a file and 267 for a file removed as a folder.
        std::string error;
    } refused[] = {
        {false, scratch(), "Sub\\..\\a.txt", "123 I/O error 123"},
        {false, scratch(), "Sub\\.\\a.txt", "123 I/O error 123"},
        {false, scratch(), "Sub\\\\a.txt", "123 I/O error 123"},
        {false, scratch(), "\\Sub\\a.txt", "123 I/O error 123"},
        {true, scratch(), "Sub\\", "123 I/O error 123"},
        {false, scratch(), "Sub/a.txt", "123 I/O error 123"},
        {false, scratch(), "C:\\a.txt", "123 I/O error 123"},
        {false, inScratch("Sub"), "..", "123 I/O error 123"},
        {false, scratch(), "", "123 I/O error 123"},
        {false, scratch(), "missing.txt", "2 File not found"},
        {false, inScratch("Missing"), "a.txt", "3 Invalid filename"},
        {false, scratch(), "Missing\\a.txt", "3 Invalid filename"},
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

// A folder outside, and links in the scratch folder to it and to a file in it; behind the folder
// link lie a file and an empty folder one level further down.
TEST_F(PlatformContract, ARemovalByNameNeverFollowsALink)
{
    platform().createDirectory(inScratch("Outside"));
    under().writeFile(inScratch("Outside\\victim.txt"), "keep me");
    platform().createDirectory(inScratch("Outside\\Deep"));
    under().writeFile(inScratch("Outside\\Deep\\victim.txt"), "keep me too");
    platform().createDirectory(inScratch("Outside\\Deep\\Empty"));
    platform().createDirectory(inScratch("Install"));
    if (!under().makeLink(inScratch("Install\\sub"), inScratch("Outside"), true) ||
        !under().makeLink(inScratch("Install\\planted.txt"), inScratch("Outside\\victim.txt"), false))
        GTEST_SKIP() << "this system makes no links for the test";

    const std::string install = inScratch("Install");
    // Here the root itself is the link. Both spellings are refused, although victim.txt can be
    // reached through it.
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install + "\\sub", "victim.txt"); }), "5 File access denied");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install + "\\sub\\", "victim.txt"); }), "5 File access denied");
    // A link as the last name is refused as well, by either call: neither the link nor what it
    // points to may go.
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install, "planted.txt"); }), "5 File access denied");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFolderIn(install, "sub"); }), "5 File access denied");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(install, "sub"); }), "5 File access denied");
    for (const std::string& root : {install, install + "\\"}) {
        SCOPED_TRACE(root);
        EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(root, "sub\\victim.txt"); }), "5 File access denied");
        EXPECT_EQ(ioErrorOf([&] { platform().removeFileIn(root, "sub\\Deep\\victim.txt"); }), "5 File access denied");
        // Deep holds a file and a folder, so following the link would end in 145; error 5 shows
        // that the link was noticed first.
        EXPECT_EQ(ioErrorOf([&] { platform().removeFolderIn(root, "sub\\Deep"); }), "5 File access denied");
        EXPECT_EQ(ioErrorOf([&] { platform().removeFolderIn(root, "sub\\Deep\\Empty"); }), "5 File access denied");
    }
    // What a copy would write below the install folder is proved the same way first.
    for (const char* path : {"sub", "sub\\new.txt", "sub\\Deep\\new\\new.txt", "planted.txt"}) {
        SCOPED_TRACE(path);
        // A link anywhere along the path is enough. In "sub\Deep\new\new.txt" the last two names
        // do not exist, but the answer is still 5 because of "sub".
        EXPECT_EQ(ioErrorOf([&] { platform().requireNoLinkBelow(install, path); }), "5 File access denied");
    }
    EXPECT_EQ(ioErrorOf([&] { platform().requireNoLinkBelow(install + "\\sub", "new.txt"); }), "5 File access denied");
    // Names that do not exist yet pass, as a copy is about to create them. The last pair enters
    // Outside by its real path, so it is the link that is refused, not the place.
    const std::pair<std::string, std::string> unlinked[] = {
        {install, "new.txt"}, {install, "new\\deeper\\new.txt"}, {scratch(), "Outside\\Deep\\Empty\\new.txt"}};
    for (const auto& c : unlinked) {
        SCOPED_TRACE(c.second);
        EXPECT_NO_THROW(platform().requireNoLinkBelow(c.first, c.second));
    }

    EXPECT_EQ(under().readFile(inScratch("Outside\\victim.txt")), "keep me");
    EXPECT_EQ(under().readFile(inScratch("Outside\\Deep\\victim.txt")), "keep me too");
    EXPECT_TRUE(platform().attributes(inScratch("Outside\\Deep\\Empty")).has_value());
    // The links themselves must also still be there.
    EXPECT_TRUE(platform().attributes(install + "\\sub").has_value());
    EXPECT_TRUE(platform().attributes(install + "\\planted.txt").has_value());
}

}  // namespace

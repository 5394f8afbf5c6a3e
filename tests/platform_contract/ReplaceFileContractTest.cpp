#include "PlatformContract.h"

#include <functional>

namespace {

// The file that takes another's place is the one moved, whole; its own name is gone afterwards.
TEST_F(PlatformContract, ReplacedFileHoldsTheMovedBytesAndTheSourceIsGone)
{
    const struct {
        const char* what;
        bool targetExists;
    } cases[] = {{"over a file", true}, {"into a free name", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        under().writeFile(inScratch("new.tmp"), "the new version");
        if (c.targetExists)
            under().writeFile(inScratch("App.dll"), "the old version, longer than the new one");

        platform().replaceFile(inScratch("new.tmp"), inScratch("app.DLL"));

        EXPECT_EQ(under().readFile(inScratch("App.dll")), "the new version");
        EXPECT_FALSE(platform().attributes(inScratch("new.tmp")).has_value());
        EXPECT_EQ(platform().directoryEntries(scratch()).size(), 1u);
        platform().removeFile(inScratch("App.dll"));
    }
}

// A refused move changes nothing: both files stay as they were.
TEST_F(PlatformContract, RefusedReplacementLeavesBothFiles)
{
    const struct {
        const char* what;
        const char* target;
        std::function<void(PlatformUnderTest&, const std::string& target)> arrange;
        std::string error;
    } cases[] = {
        {"target is a folder", "folder.dll", [](PlatformUnderTest& under, const std::string& target) {
             under.platform().createDirectory(target);
         }, "5 File access denied"},
        {"target is read-only", "read-only.dll", [](PlatformUnderTest& under, const std::string& target) {
             under.writeFile(target, "old");
             under.makeReadOnly(target);
         }, "5 File access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = inScratch(c.target);
        under().writeFile(inScratch("new.tmp"), "new");
        c.arrange(under(), target);

        EXPECT_EQ(ioErrorOf([&] { platform().replaceFile(inScratch("new.tmp"), target); }), c.error);

        EXPECT_EQ(under().readFile(inScratch("new.tmp")), "new");
        EXPECT_TRUE(platform().attributes(target).has_value());
    }
    EXPECT_EQ(under().readFile(inScratch("read-only.dll")), "old");
    EXPECT_TRUE(platform().directoryExists(inScratch("folder.dll")));
}

TEST_F(PlatformContract, ReplacingWithAMissingFileIsFileNotFound)
{
    under().writeFile(inScratch("app.dll"), "old");

    EXPECT_EQ(ioErrorOf([&] { platform().replaceFile(inScratch("missing.tmp"), inScratch("app.dll")); }),
              "2 File not found");

    EXPECT_EQ(under().readFile(inScratch("app.dll")), "old");
}

}  // namespace

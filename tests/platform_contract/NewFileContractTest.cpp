#include "PlatformContract.h"

#include <functional>

namespace {

// A new file is never made over a folder or on a device: a folder's name is taken as a file's is
// (80), not refused as opening a folder is (5), and NUL, which opens for writing, refuses to be
// made anew.
TEST_F(PlatformContract, NewFileIsRefusedOnAFolderOrADevice)
{
    platform().createDirectory(inScratch("Folder.txt"));
    const struct {
        const char* what;
        std::string path;
        std::string error;
    } cases[] = {
        {"folder", inScratch("Folder.txt"), "80 I/O error 80"},
        {"null device", inScratch("nul"), "5 File access denied"},
        {"null device with an extension", inScratch("NUL.log"), "5 File access denied"},
        {"console", inScratch("con"), "6 I/O error 6"},
        {"port", inScratch("lpt1"), "2 File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ioErrorOf([&] { platform().createNewFile(c.path); }), c.error);
    }
    EXPECT_TRUE(platform().directoryExists(inScratch("Folder.txt")));
    EXPECT_EQ(platform().directoryEntries(scratch()), std::vector<std::string>{"Folder.txt"});
}

// Windows keeps the file of a running program open while it runs, and refuses to delete it.
TEST_F(PlatformContract, TheRunningProgramsFileCannotBeRemoved)
{
    const auto program = platform().programFile();
    ASSERT_TRUE(program);

    EXPECT_EQ(ioErrorOf([&] { platform().removeFile(*program); }), "5 File access denied");

    EXPECT_TRUE(platform().attributes(*program).has_value());
}

}  // namespace

#include "PlatformContract.h"

#include <vector>

namespace {

TEST_F(PlatformContract, OnlyAnEmptyDirectoryIsRemoved)
{
    platform().createDirectory(inScratch("Full"));
    under().writeFile(inScratch("Full\\a.txt"), "a");
    const struct {
        std::string path;
        std::string error;
    } refused[] = {
        {inScratch("Full"), "145 I/O error 145"},
        {inScratch("Full\\a.txt"), "267 I/O error 267"},
        {inScratch("Missing"), "2 File not found"},
        {inScratch("Missing\\Deeper"), "3 Invalid filename"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ioErrorOf([&] { platform().removeDirectory(c.path); }), c.error);
    }
    EXPECT_EQ(under().readFile(inScratch("Full\\a.txt")), "a");

    for (const std::string& spelling : {inScratch("Empty"), inScratch("EMPTY\\")}) {
        SCOPED_TRACE(spelling);
        platform().createDirectory(inScratch("Empty"));
        platform().removeDirectory(spelling);
        EXPECT_FALSE(platform().attributes(inScratch("Empty")).has_value());
    }
}

TEST_F(PlatformContract, DirectoryEntriesAreEveryFileAndFolderSorted)
{
    under().writeFile(inScratch("b.txt"), "b");
    under().writeFile(inScratch("A.txt"), "a");
    platform().createDirectory(inScratch("c"));
    under().writeFile(inScratch("c\\inner.txt"), "not listed");

    EXPECT_EQ(platform().directoryEntries(scratch()), (std::vector<std::string>{"A.txt", "b.txt", "c"}));
    EXPECT_EQ(platform().directoryEntries(inScratch("c") + "\\"), (std::vector<std::string>{"inner.txt"}));
    EXPECT_TRUE(platform().directoryEntries(inScratch("Missing")).empty());
}

}  // namespace

#include "PlatformContract.h"

namespace {

// Every spelling of one file leads to the same identity, which the open file reports too;
// another file, even with the same bytes, has another.
TEST_F(PlatformContract, IdentityIsTheFileWhateverItsSpelling)
{
    platform().createDirectory(inScratch("Pkg"));
    under().writeFile(inScratch("Pkg\\installdat.dat"), "data");
    under().writeFile(inScratch("Pkg\\other.dat"), "data");
    const auto original = platform().identity(inScratch("Pkg\\installdat.dat"));
    ASSERT_TRUE(original.has_value());

    for (const std::string spelling :
         {"PKG\\INSTALLDAT.DAT", "pkg\\Installdat.Dat", "Pkg\\..\\Pkg\\installdat.dat", "Pkg\\.\\installdat.dat"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(platform().identity(inScratch(spelling)), original);
    }
    platform().setCurrentDirectory(inScratch("Pkg"));
    EXPECT_EQ(platform().identity("installdat.dat"), original);

    const auto open = platform().openForReading(inScratch("Pkg\\installdat.dat"));
    EXPECT_EQ(open->identity(), *original);
    open->close();

    EXPECT_NE(platform().identity(inScratch("Pkg\\other.dat")), original);
    EXPECT_NE(platform().identity(inScratch("Pkg")), original);
}

TEST_F(PlatformContract, NothingThereHasNoIdentity)
{
    EXPECT_FALSE(platform().identity(inScratch("missing.dat")).has_value());
    EXPECT_FALSE(platform().identity(inScratch("Missing\\file.dat")).has_value());
}

// A file just made is known by its name, in any case, before it is even closed.
TEST_F(PlatformContract, CreatedFileKeepsItsIdentityWhileItIsOpen)
{
    const auto created = platform().createFile(inScratch("new.dat"));
    EXPECT_EQ(platform().identity(inScratch("NEW.DAT")), created->identity());
    created->close();
}

}  // namespace

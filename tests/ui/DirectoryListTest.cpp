/*
 * Drives a directory list on a form over the simulated drive C and checks its effect on the
 * process's current directory, its entries and the label tied to it. The drive comes from
 * UiFixture, which creates Program files\Demo, and the expected entries and paths rest on those
 * two folders.
 */
#include "UiFixture.h"

#include "platform/Error.h"
#include "ui/DirectoryList.h"

#include <gtest/gtest.h>

namespace {

class DirectoryListTest : public ::testing::Test {
protected:
    // Members are built in this order: the form needs the application in the fixture and the
    // layout, and the references below need the form.
    UiFixture fixture;
    ui::FormLayout layout = testFormLayout("Main");
    TestForm& form = fixture.application->createForm(std::make_unique<TestForm>(*fixture.application, layout));
    ui::DirectoryList& list = form.control<ui::DirectoryList>("List");
    ui::Label& path = form.control<ui::Label>("Path");
};

TEST_F(DirectoryListTest, SettingTheDirectoryMovesTheProcessAndFiresOneChange)
{
    int changes = 0;
    list.OnChange = [&] { ++changes; };

    // The trailing backslash is dropped, while the letter case is kept as given and not corrected
    // to the disk's.
    list.setDirectory("c:\\PROGRAM FILES\\");

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.directory(), fixture.platform->currentDirectory());
    EXPECT_EQ(list.directory(), "c:\\PROGRAM FILES");
}

TEST_F(DirectoryListTest, MissingDirectoryThrowsAndChangesNothing)
{
    int changes = 0;
    list.OnChange = [&] { ++changes; };

    EXPECT_THROW(list.setDirectory("C:\\Nowhere"), platform::IoError);

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list.directory(), "C:\\");
}

TEST_F(DirectoryListTest, EntriesAreTheAncestorsThenTheSubdirectories)
{
    list.setDirectory("C:\\Program files");

    std::vector<std::string> seen;
    // Written as depth, name and path, with a star on the current directory, so one comparison
    // covers order and content.
    for (const ui::DirectoryEntry& entry : list.entries())
        seen.push_back(std::to_string(entry.depth) + " " + entry.name + " " + entry.path + (entry.current ? " *" : ""));

    EXPECT_EQ(seen, (std::vector<std::string>{"0 C:\\ C:\\", "1 Program files C:\\Program files *",
                                              "2 Demo C:\\Program files\\Demo"}));
}

// 66 / 6 leaves room for 11 characters. The full path has 21, and "C:\...\Demo" has exactly 11.
TEST_F(DirectoryListTest, LabelShowsTheDirectoryShortenedToItsWidth)
{
    list.setDirectory("C:\\Program files\\Demo");

    // The label is 66 pixels wide; a headless character of an 11-pixel font takes 6.
    EXPECT_EQ(path.text(), "C:\\...\\Demo");
}

}  // namespace

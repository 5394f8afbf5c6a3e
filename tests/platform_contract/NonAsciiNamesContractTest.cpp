#include "PlatformContract.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const ShortcutFields& fields, std::ostream* out)
{
    *out << "{" << fields.target << " | " << fields.arguments << " | " << fields.workingDirectory << "}";
}

namespace {

using platform::Platform;

// Names in several scripts, one of them outside the Basic Multilingual Plane (two UTF-16 units,
// four UTF-8 bytes), each to come back from the system byte for byte.
const struct {
    const char* what;
    std::string name;
} Names[] = {
    {"Cyrillic", "Дмитрий"},
    {"accented Latin", "café"},
    {"CJK", "日本語"},
    {"emoji", "Grüße 😀"},
};

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PlatformContract, NonAsciiFoldersAndFilesAreMadeFoundAndListedByTheirOwnBytes)
{
    std::vector<std::string> made;
    for (const auto& c : Names) {
        SCOPED_TRACE(c.what);
        const std::string folder = inScratch(c.name);
        const std::string file = folder + "\\" + c.name + ".txt";
        platform().createDirectory(folder);
        const auto written = platform().createFile(file);
        EXPECT_EQ(written->write(c.name.data(), c.name.size()), c.name.size());
        const platform::FileIdentity writtenIdentity = written->identity();
        written->close();
        made.push_back(c.name);

        EXPECT_EQ(under().readFile(file), c.name);
        EXPECT_EQ(platform().directoryEntries(folder), std::vector<std::string>{c.name + ".txt"});
        const auto attributes = platform().attributes(folder);
        ASSERT_TRUE(attributes.has_value());
        EXPECT_NE(*attributes & Platform::DirectoryAttribute, 0u);
        EXPECT_EQ(platform().identity(file), writtenIdentity);
        EXPECT_TRUE(platform().freeSpace(folder).has_value());

        platform().setCurrentDirectory(folder);
        EXPECT_EQ(platform().currentDirectory(), folder);
    }
    EXPECT_EQ(sorted(platform().subdirectories(scratch())), sorted(made));
    EXPECT_EQ(sorted(platform().directoryEntries(scratch())), sorted(made));
}

TEST_F(PlatformContract, NonAsciiEntriesAreRemovedFromTheirFolder)
{
    for (const auto& c : Names) {
        SCOPED_TRACE(c.what);
        const std::string folder = inScratch(c.name);
        platform().createDirectory(folder);
        under().writeFile(folder + "\\" + c.name, "x");

        platform().removeFileIn(folder, c.name);
        EXPECT_EQ(platform().directoryEntries(folder), std::vector<std::string>{});
        platform().removeFolderIn(scratch(), c.name);
        EXPECT_EQ(platform().attributes(folder), std::nullopt);
    }
}

// Windows matches names without regard to case in every script, so a removal by another
// spelling of the name finds the entry and removes it, and the folder's own name is compared
// the same way before anything is removed.
TEST_F(PlatformContract, NonAsciiEntriesAreRemovedByAnotherCaseOfTheirName)
{
    const std::string folder = inScratch("ДОКУМЕНТЫ");
    platform().createDirectory(folder);
    under().writeFile(folder + "\\Ärger.txt", "x");

    platform().removeFileIn(inScratch("документы"), "ärger.txt");
    EXPECT_EQ(platform().directoryEntries(folder), std::vector<std::string>{});
    platform().removeFolderIn(scratch(), "Документы");
    EXPECT_EQ(platform().attributes(folder), std::nullopt);
}

// A key of the tests' own, removed again at the end.
const std::string TestKey = "Software\\TaviroContractTest";

TEST_F(PlatformContract, NonAsciiRegistryKeysNamesAndTextsComeBackAsWritten)
{
    std::vector<std::string> keys;
    for (const auto& c : Names) {
        SCOPED_TRACE(c.what);
        const std::string key = TestKey + "\\" + c.name;
        platform().writeRegistryString(platform::RegistryHive::CurrentUser, key, c.name,
                                       "C:\\" + c.name + "\\uninstall.exe");
        keys.push_back(c.name);

        EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\" + c.name, c.name),
                  "C:\\" + c.name + "\\uninstall.exe");
        EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, key, c.name),
                  "C:\\" + c.name + "\\uninstall.exe");
    }
    EXPECT_EQ(sorted(platform().registrySubkeys(platform::RegistryHive::CurrentUser, TestKey)), sorted(keys));
    platform().removeRegistryKey(platform::RegistryHive::CurrentUser, TestKey + "\\" + Names[0].name);
    EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\" + Names[0].name,
                                            Names[0].name),
              std::nullopt);
    platform().removeRegistryKey(platform::RegistryHive::CurrentUser, TestKey);
}

TEST_F(PlatformContract, NonAsciiShortcutKeepsItsTargetArgumentsAndFolder)
{
    for (const auto& c : Names) {
        SCOPED_TRACE(c.what);
        const std::string folder = inScratch(c.name);
        platform().createDirectory(folder);
        under().writeFile(folder + "\\" + c.name + ".exe", "MZ");
        const ShortcutFields fields{folder + "\\" + c.name + ".exe", "/open \"" + c.name + "\"", folder};
        const auto link = platform().createShellLink();
        link->setPath(fields.target);
        link->setArguments(fields.arguments);
        link->setWorkingDirectory(fields.workingDirectory);

        link->save(folder + "\\" + c.name + ".lnk");

        EXPECT_EQ(under().readShortcut(folder + "\\" + c.name + ".lnk"), fields);
    }
}

}  // namespace

// What an install of either scope relies on wherever the contract runs: an elevated process (Wine
// gives every process an administrator's rights, and the simulated machine does unless told to
// run as a standard user), the folders of both scopes, and both hives kept apart.
#include "PlatformContract.h"

#include "platform/AsciiCase.h"

#include <string>
#include <vector>

namespace {

using platform::RegistryHive;

const std::string TestKey = "Software\\TaviroContractTest";

bool endsWithIgnoringCase(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           platform::lowerAscii(text.substr(text.size() - end.size())) == platform::lowerAscii(end);
}

TEST_F(PlatformContract, TheContractRunsElevated)
{
    EXPECT_TRUE(under().machine().isElevated());
}

TEST_F(PlatformContract, TheFoldersOfBothScopesAreWhereInstallsGo)
{
    auto& machine = under().machine();
    const struct {
        std::string folder;
        std::string end;
    } cases[] = {
        {machine.userProgramFilesFolder(), "\\AppData\\Local\\Programs"},
        {machine.commonProgramsFolder(), "\\Start Menu\\Programs"},
        {machine.programFilesFolder(), ""},
    };
    for (const auto& scope : cases) {
        SCOPED_TRACE(scope.folder);
        // A drive's absolute path without a trailing "\", as every path of the program is.
        ASSERT_GE(scope.folder.size(), 4u);
        EXPECT_EQ(scope.folder.substr(1, 2), ":\\");
        EXPECT_NE(scope.folder.back(), '\\');
        EXPECT_TRUE(endsWithIgnoringCase(scope.folder, scope.end));

        // An install makes the user's own folder when it is missing, and its folder inside.
        const bool existed = platform().directoryExists(scope.folder);
        if (!existed)
            platform().createDirectory(scope.folder);
        const std::string installed = scope.folder + "\\TaviroContractTest";
        platform().createDirectory(installed);
        EXPECT_TRUE(platform().directoryExists(installed));
        platform().removeDirectory(installed);
        if (!existed)
            platform().removeDirectory(scope.folder);
    }
}

TEST_F(PlatformContract, TheTwoHivesAreKeptApart)
{
    platform().writeRegistryString(RegistryHive::LocalMachine, TestKey + "\\Entry", "Where", "machine");
    platform().writeRegistryNumber(RegistryHive::LocalMachine, TestKey + "\\Entry", "Size", 7);
    platform().writeRegistryString(RegistryHive::CurrentUser, TestKey + "\\Entry", "Where", "user");
    platform().writeRegistryString(RegistryHive::CurrentUser, TestKey + "\\UserOnly", "Where", "user");

    EXPECT_EQ(platform().readRegistryString(RegistryHive::LocalMachine, TestKey + "\\ENTRY", "where"), "machine");
    EXPECT_EQ(platform().readRegistryString(RegistryHive::CurrentUser, TestKey + "\\Entry", "Where"), "user");
    EXPECT_THROW(platform().readRegistryString(RegistryHive::LocalMachine, TestKey + "\\Entry", "Size"),
                 platform::Error);
    EXPECT_EQ(platform().registrySubkeys(RegistryHive::LocalMachine, TestKey), std::vector<std::string>{"Entry"});
    EXPECT_EQ(platform().registrySubkeys(RegistryHive::CurrentUser, TestKey),
              (std::vector<std::string>{"Entry", "UserOnly"}));

    platform().removeRegistryKey(RegistryHive::LocalMachine, TestKey);
    EXPECT_EQ(platform().readRegistryString(RegistryHive::LocalMachine, TestKey + "\\Entry", "Where"), std::nullopt);
    EXPECT_TRUE(platform().registrySubkeys(RegistryHive::LocalMachine, TestKey).empty());
    EXPECT_NO_THROW(platform().removeRegistryKey(RegistryHive::LocalMachine, TestKey));
    EXPECT_EQ(platform().readRegistryString(RegistryHive::CurrentUser, TestKey + "\\Entry", "Where"), "user");
    platform().removeRegistryKey(RegistryHive::CurrentUser, TestKey);
    EXPECT_TRUE(platform().registrySubkeys(RegistryHive::CurrentUser, TestKey).empty());
}

// A 64-bit program's own folder is the one for 64-bit programs; a 32-bit program on 64-bit Windows
// has one for 32-bit programs besides it, and on 32-bit Windows there is none.
TEST_F(PlatformContract, TheFolderFor64BitProgramsIsFoundByEitherWidth)
{
    auto& machine = under().machine();
    const auto folder64 = machine.programFiles64Folder();
    if (sizeof(void*) == 8) {
        EXPECT_EQ(folder64, machine.programFilesFolder());
        return;
    }
    if (!folder64)
        return;
    EXPECT_NE(*folder64, machine.programFilesFolder());
    EXPECT_EQ(folder64->substr(1, 2), ":\\");
    EXPECT_NE(folder64->back(), '\\');
    EXPECT_TRUE(platform().directoryExists(*folder64));
}

// The entries of 64-bit programs are written in the registry's 64-bit view, which a 32-bit program
// on 64-bit Windows does not see in its own, and where there is one view it is that one.
TEST_F(PlatformContract, TheMachinesHiveHasA64BitView)
{
    auto& scopes = under().machine();
    const auto folder64 = scopes.programFiles64Folder();
    const bool twoViews = folder64 && *folder64 != scopes.programFilesFolder();
    platform().writeRegistryString(RegistryHive::LocalMachine64, TestKey + "\\Entry", "Where", "64");

    EXPECT_EQ(platform().readRegistryString(RegistryHive::LocalMachine64, TestKey + "\\Entry", "Where"), "64");
    EXPECT_EQ(platform().registrySubkeys(RegistryHive::LocalMachine64, TestKey), std::vector<std::string>{"Entry"});
    EXPECT_EQ(platform().readRegistryString(RegistryHive::LocalMachine, TestKey + "\\Entry", "Where"),
              twoViews ? std::nullopt : std::optional<std::string>("64"));

    platform().removeRegistryKey(RegistryHive::LocalMachine64, TestKey);
    EXPECT_EQ(platform().readRegistryString(RegistryHive::LocalMachine64, TestKey + "\\Entry", "Where"), std::nullopt);
    EXPECT_NO_THROW(platform().removeRegistryKey(RegistryHive::LocalMachine64, TestKey));
}

}  // namespace

#include "PlatformContract.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

// A key of the tests' own, removed again by each test.
const std::string TestKey = "Software\\TaviroContractTest";

std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const platform::Error& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(PlatformContract, RegistryValuesAreWrittenReplacedAndGoWithTheirKey)
{
    const std::string key = TestKey + "\\Entry";
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, key, "Name", "first");
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, key, "Name", "Demo Writer");
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, key, "Path",
                                   "\"C:\\Program files\\Demo\\uninstall.exe\" /S");
    platform().writeRegistryNumber(platform::RegistryHive::CurrentUser, key, "Size", 4294967295u);

    EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\Entry", "Name"),
              "Demo Writer");
    EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\ENTRY", "path"),
              "\"C:\\Program files\\Demo\\uninstall.exe\" /S");
    EXPECT_EQ(errorOf([&] {
                  platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\Entry", "Size");
              }),
              "Invalid data type for 'Size'");

    platform().removeRegistryKey(platform::RegistryHive::CurrentUser, key);
    EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\Entry", "Name"),
              std::nullopt);
    // Removing it again is no error.
    EXPECT_EQ(errorOf([&] { platform().removeRegistryKey(platform::RegistryHive::CurrentUser, key); }), "no error");
    platform().removeRegistryKey(platform::RegistryHive::CurrentUser, TestKey);
}

// A value goes alone, of either type, and says whether it was there; its key and the other values
// stay.
TEST_F(PlatformContract, ARegistryValueGoesAlone)
{
    const auto hive = platform::RegistryHive::CurrentUser;
    const std::string key = TestKey + "\\Entry";
    platform().writeRegistryString(hive, key, "Publisher", "Taviro");
    platform().writeRegistryNumber(hive, key, "VersionMajor", 2);
    platform().writeRegistryString(hive, key, "DisplayName", "Demo Writer");

    EXPECT_TRUE(platform().removeRegistryValue(hive, key, "PUBLISHER"));
    EXPECT_TRUE(platform().removeRegistryValue(hive, key, "VersionMajor"));

    EXPECT_EQ(platform().readRegistryString(hive, key, "Publisher"), std::nullopt);
    EXPECT_EQ(platform().readRegistryString(hive, key, "VersionMajor"), std::nullopt);
    EXPECT_EQ(platform().readRegistryString(hive, key, "DisplayName"), "Demo Writer");
    EXPECT_FALSE(platform().removeRegistryValue(hive, key, "Publisher"));
    EXPECT_FALSE(platform().removeRegistryValue(hive, TestKey + "\\Missing", "Publisher"));
    EXPECT_EQ(platform().registrySubkeys(hive, TestKey), (std::vector<std::string>{"Entry"}));
    platform().removeRegistryKey(hive, TestKey);
}

TEST_F(PlatformContract, ARegistryKeyGoesWithItsSubkeys)
{
    const std::string parent = TestKey + "\\Parent";
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, parent, "Name", "parent");
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, parent + "\\Child\\Grandchild", "Name",
                                   "below");
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\Sibling", "Name", "kept");

    platform().removeRegistryKey(platform::RegistryHive::CurrentUser, parent);

    EXPECT_EQ(platform().registrySubkeys(platform::RegistryHive::CurrentUser, TestKey),
              (std::vector<std::string>{"Sibling"}));
    EXPECT_EQ(
        platform().readRegistryString(platform::RegistryHive::CurrentUser, parent + "\\Child\\Grandchild", "Name"),
        std::nullopt);
    platform().removeRegistryKey(platform::RegistryHive::CurrentUser, TestKey);
}

TEST_F(PlatformContract, RegistryKeysAreListedAndReadWithoutCreatingAny)
{
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\b-second", "Name", "second");
    platform().writeRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\A-first\\Deeper", "Name",
                                   "deeper");
    platform().writeRegistryNumber(platform::RegistryHive::CurrentUser, TestKey + "\\A-first", "Size", 7);

    EXPECT_EQ(platform().registrySubkeys(platform::RegistryHive::CurrentUser, TestKey),
              (std::vector<std::string>{"A-first", "b-second"}));
    EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\B-SECOND", "name"),
              "second");
    EXPECT_EQ(errorOf([&] {
                  platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\A-first", "Size");
              }),
              "Invalid data type for 'Size'");
    EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\Missing", "Name"),
              std::nullopt);
    EXPECT_EQ(platform().readRegistryString(platform::RegistryHive::CurrentUser, TestKey + "\\A-first", "Missing"),
              std::nullopt);
    EXPECT_TRUE(platform().registrySubkeys(platform::RegistryHive::CurrentUser, TestKey + "\\Missing").empty());
    // Neither the read nor the listing made the missing key.
    EXPECT_EQ(platform().registrySubkeys(platform::RegistryHive::CurrentUser, TestKey),
              (std::vector<std::string>{"A-first", "b-second"}));
    platform().removeRegistryKey(platform::RegistryHive::CurrentUser, TestKey);
}

}  // namespace

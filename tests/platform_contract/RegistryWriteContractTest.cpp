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
    platform().writeUserRegistryString(key, "Name", "first");
    platform().writeUserRegistryString(key, "Name", "Demo Writer");
    platform().writeUserRegistryString(key, "Path", "\"C:\\Program files\\Demo\\uninstall.exe\" /S");
    platform().writeUserRegistryNumber(key, "Size", 4294967295u);

    EXPECT_EQ(platform().readUserRegistryString(TestKey, "Entry", "Name"), "Demo Writer");
    EXPECT_EQ(platform().readUserRegistryString(TestKey, "ENTRY", "path"),
              "\"C:\\Program files\\Demo\\uninstall.exe\" /S");
    EXPECT_EQ(errorOf([&] { platform().readUserRegistryString(TestKey, "Entry", "Size"); }),
              "Invalid data type for 'Size'");

    platform().removeUserRegistryKey(key);
    EXPECT_EQ(platform().readUserRegistryString(TestKey, "Entry", "Name"), std::nullopt);
    // Removing it again is no error.
    EXPECT_EQ(errorOf([&] { platform().removeUserRegistryKey(key); }), "no error");
    platform().removeUserRegistryKey(TestKey);
}

TEST_F(PlatformContract, ARegistryKeyGoesWithItsSubkeys)
{
    const std::string parent = TestKey + "\\Parent";
    platform().writeUserRegistryString(parent, "Name", "parent");
    platform().writeUserRegistryString(parent + "\\Child\\Grandchild", "Name", "below");
    platform().writeUserRegistryString(TestKey + "\\Sibling", "Name", "kept");

    platform().removeUserRegistryKey(parent);

    EXPECT_EQ(platform().userRegistrySubkeys(TestKey), (std::vector<std::string>{"Sibling"}));
    EXPECT_EQ(platform().readExistingUserRegistryString(parent + "\\Child\\Grandchild", "Name"), std::nullopt);
    platform().removeUserRegistryKey(TestKey);
}

TEST_F(PlatformContract, RegistryKeysAreListedAndReadWithoutCreatingAny)
{
    platform().writeUserRegistryString(TestKey + "\\b-second", "Name", "second");
    platform().writeUserRegistryString(TestKey + "\\A-first\\Deeper", "Name", "deeper");
    platform().writeUserRegistryNumber(TestKey + "\\A-first", "Size", 7);

    EXPECT_EQ(platform().userRegistrySubkeys(TestKey), (std::vector<std::string>{"A-first", "b-second"}));
    EXPECT_EQ(platform().readExistingUserRegistryString(TestKey + "\\B-SECOND", "name"), "second");
    EXPECT_EQ(errorOf([&] { platform().readExistingUserRegistryString(TestKey + "\\A-first", "Size"); }),
              "Invalid data type for 'Size'");
    EXPECT_EQ(platform().readExistingUserRegistryString(TestKey + "\\Missing", "Name"), std::nullopt);
    EXPECT_EQ(platform().readExistingUserRegistryString(TestKey + "\\A-first", "Missing"), std::nullopt);
    EXPECT_TRUE(platform().userRegistrySubkeys(TestKey + "\\Missing").empty());
    // Neither the read nor the listing made the missing key.
    EXPECT_EQ(platform().userRegistrySubkeys(TestKey), (std::vector<std::string>{"A-first", "b-second"}));
    platform().removeUserRegistryKey(TestKey);
}

}  // namespace

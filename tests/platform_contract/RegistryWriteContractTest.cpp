#include "PlatformContract.h"

#include <functional>
#include <optional>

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

TEST_F(PlatformContract, ARegistryKeyWithSubkeysIsNotRemoved)
{
    const std::string parent = TestKey + "\\Parent";
    platform().writeUserRegistryString(parent + "\\Child", "Name", "kept");

    EXPECT_EQ(ioErrorOf([&] { platform().removeUserRegistryKey(parent); }), "5 File access denied");
    EXPECT_EQ(platform().readUserRegistryString(parent, "Child", "Name"), "kept");

    platform().removeUserRegistryKey(parent + "\\Child");
    platform().removeUserRegistryKey(parent);
    platform().removeUserRegistryKey(TestKey);
}

}  // namespace

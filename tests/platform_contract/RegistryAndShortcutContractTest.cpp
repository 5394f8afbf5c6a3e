#include "PlatformContract.h"
#include "install/ProgramsFolderKey.h"

#include <optional>

namespace {

using install::ExplorerKey;
using install::ProgramsValue;
using install::ShellFoldersKey;
using install::shellFoldersPath;

TEST_F(PlatformContract, RegistryStringIsReadMissingOrRefused)
{
    const struct {
        const char* what;
        std::optional<std::string> text;
        std::optional<unsigned> number;
        std::optional<std::string> expected;
        std::string error;
    } cases[] = {
        {"string", std::string("C:\\Menu\\Programs"), std::nullopt, std::string("C:\\Menu\\Programs"), ""},
        {"missing", std::nullopt, std::nullopt, std::nullopt, ""},
        {"number", std::nullopt, 7u, std::nullopt, "Invalid data type for 'Programs'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        under().setRegistryValue(ExplorerKey, ShellFoldersKey, ProgramsValue, c.text, c.number);
        std::string error;
        std::optional<std::string> read;
        try {
            read = platform().readRegistryString(platform::RegistryHive::CurrentUser, shellFoldersPath(), ProgramsValue);
        } catch (const platform::Error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(read, c.expected);
    }
}

TEST_F(PlatformContract, ShortcutIsSavedAtItsPath)
{
    const auto link = platform().createShellLink();
    link->setPath(inScratch("app.exe"));
    link->setArguments("");
    link->setWorkingDirectory(scratch());

    link->save(inScratch("App.lnk"));

    EXPECT_TRUE(under().readFile(inScratch("App.lnk")).has_value());
}

TEST_F(PlatformContract, ShortcutInAMissingFolderIsNotSaved)
{
    const auto link = platform().createShellLink();
    link->setPath(inScratch("app.exe"));

    EXPECT_EQ(ioErrorOf([&] { link->save(inScratch("Missing\\App.lnk")); }), "3 Invalid filename");
}

}  // namespace

/*
 * Checks that names outside ASCII match as Windows matches them, by upper-casing one character at
 * a time. Every pair in the table goes through three tests: files, folders on the way to a file,
 * and registry keys and values. Each test makes something under the first spelling, asks for it
 * under the second, and expects either the same thing or a separate name.
 */
#include "HostTempFolder.h"
#include "SimOutcomes.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::sim::SimPlatform;
using platform::sim::SimSettings;

// Names made on the simulated machine under one spelling and then asked for under another:
// the same file or folder when Windows' upper-casing makes them one name, two otherwise.
struct Spellings {
    const char* made;
    const char* asked;
    bool sameName;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Spellings; otherwise a failure would show the bytes of the struct.
void PrintTo(const Spellings& names, std::ostream* out)
{
    *out << names.made << " and " << names.asked;
}

// One character never becomes two, so "ß" is not "SS" and the ligature is not "FI". Dotless "ı"
// and final "ς" also stay themselves, though full Unicode upper-casing would change both. The
// emoji shows that a character beyond 16 bits does not disturb the letter after it.
const Spellings spellings[] = {
    {"Ä.txt", "ä.txt", true},
    {"ДОКУМЕНТЫ", "документы", true},
    {"Ωμέγα", "ΩΜΈΓΑ", true},
    {"ｆｕｌｌ", "ＦＵＬＬ", true},
    {"Straße", "STRASSE", false},
    {"ﬁle", "FILE", false},
    {"ı.txt", "I.txt", false},
    {"ᾀ.txt", "ᾈ.txt", true},
    {"ς.txt", "Σ.txt", false},
    {"😀a", "😀A", true},
};

class SimUnicodeNames : public ::testing::TestWithParam<Spellings> {
protected:
    SimUnicodeNames()
    {
        settings_.drives['C'].hostFolder = host_.folder("c");
        host_.folder("c/Data");
    }

    std::ptrdiff_t hostEntries() const
    {
        return std::distance(fs::directory_iterator(host_.path() / "c" / "Data"), fs::directory_iterator());
    }

    HostTempFolder host_;
    SimSettings settings_;
};

TEST_P(SimUnicodeNames, FilesMatchAsWindowsUpperCasesThem)
{
    const Spellings& names = GetParam();
    SimPlatform sim(settings_);
    const std::string made = std::string("C:\\Data\\") + names.made;
    const std::string asked = std::string("C:\\Data\\") + names.asked;

    sim.createFile(made)->close();
    // Must come before createNewFile, which makes the second name where the two differ.
    EXPECT_EQ(sim.attributes(asked).has_value(), names.sameName);
    // 80 is ERROR_FILE_EXISTS; otherwise the file is made and the folder holds two entries.
    EXPECT_EQ(ioErrorCode([&] { sim.createNewFile(asked); }), names.sameName ? 80 : 0);
    EXPECT_EQ(hostEntries(), names.sameName ? 1 : 2);
}

TEST_P(SimUnicodeNames, FoldersOnTheWayMatchAsWindowsUpperCasesThem)
{
    const Spellings& names = GetParam();
    SimPlatform sim(settings_);
    sim.createDirectory(std::string("C:\\Data\\") + names.made);

    const std::string inside = std::string("C:\\Data\\") + names.asked + "\\inside.txt";
    // Where the names differ, the folder on the way is missing, which is 3, path not found.
    EXPECT_EQ(ioErrorCode([&] { sim.createFile(inside)->close(); }), names.sameName ? 0 : 3);
    EXPECT_EQ(sim.directoryExists(std::string("c:\\data\\") + names.asked), names.sameName);
    if (names.sameName) {
        // The host path keeps the spelling under which the folder was made, not the one asked for.
        EXPECT_EQ(sim.hostPath(inside), (host_.path() / "c" / "Data" / names.made / "inside.txt").string());
    }
}

TEST_P(SimUnicodeNames, RegistryKeysAndValuesMatchAsWindowsUpperCasesThem)
{
    const Spellings& names = GetParam();
    SimPlatform sim(settings_);
    const std::string key = std::string("Software\\") + names.made;
    sim.writeRegistryString(platform::RegistryHive::CurrentUser, key, names.made, "data");
    // Gives the key a subkey, so that listing under the other spelling has something to find.
    sim.writeRegistryString(platform::RegistryHive::CurrentUser, key + "\\Below", "v", "below");

    const std::string askedKey = std::string("Software\\") + names.asked;
    EXPECT_EQ(sim.readRegistryString(platform::RegistryHive::CurrentUser, askedKey, names.asked).has_value(), names.sameName);
    EXPECT_EQ(sim.registrySubkeys(platform::RegistryHive::CurrentUser, askedKey), names.sameName ? std::vector<std::string>{"Below"}
                                                                : std::vector<std::string>{});
    // Two writes went below this key, but it is listed once, in the spelling first written.
    EXPECT_EQ(sim.registrySubkeys(platform::RegistryHive::CurrentUser, "software"), std::vector<std::string>{names.made});
}

INSTANTIATE_TEST_SUITE_P(Spellings, SimUnicodeNames, ::testing::ValuesIn(spellings));

}  // namespace

/*
 * Checks in which encoding the bytes of a config.txt are read and how bytes that are no text in it
 * are reported. Each case pairs a code page and a configuration with one expected string;
 * outcomeOf sets up a simulated machine, parses the text and returns either the install folder in
 * UTF-8 or the message of the DamagedText thrown. A UTF-8 marker right after the file table makes
 * the code page irrelevant, otherwise the machine's code page decides.
 */
#include "package/PackageDescription.h"
#include "HostTempFolder.h"
#include "config/ConfigList.h"
#include "package/PackageText.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// config.txt of one file "readme.txt" in the install folder `folder`, with `after` after the
// table, its lines ended by CR LF.
std::string configText(const std::string& folder, const Lines& after = {})
{
    Lines lines{"Demo", folder, "", "Demo", "readme.txt", "", "", "1", "readme.txt", "3"};
    lines.insert(lines.end(), after.begin(), after.end());
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    // The last line is ended too, so bytes a case appends to the result begin a line of their own.
    return text;
}

struct Reading {
    const char* what;
    unsigned codePage;
    std::string config;
    // The install folder's line as the program reads it, or the damaged-package message.
    std::string outcome;
};

class PackageText : public testing::Test {
protected:
    // Only DamagedText becomes an outcome; another exception ends the test as a failure.
    std::string outcomeOf(const Reading& reading)
    {
        platform::sim::SimSettings settings;
        settings.drives['C'].hostFolder = host_.path().string();
        settings.codePage = reading.codePage;
        platform::sim::SimPlatform machine(settings);
        config::ConfigList list;
        list.setText(reading.config);
        try {
            const auto package = package::PackageDescription::parse(std::move(list), machine);
            // Whatever the lines are read as, the package keeps its own bytes to save.
            EXPECT_EQ(package.savedText(), reading.config);
            return package.installFolder();
        } catch (const package::DamagedText& damage) {
            return damage.what();
        }
    }

private:
    HostTempFolder host_{"package-text"};
};

const std::string Marker = package::Utf8Marker;
const std::string ListMarker = "#taviro-sha256-v1";
const std::string Digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST_F(PackageText, IsReadInItsFormAndDamagedWhenItsBytesAreNoTextThere)
{
    const std::string damaged = "config.txt of Demo is damaged: ";
    const std::string again = ". Please obtain the package again.";
    const Reading cases[] = {
        {"UTF-8, as it is", 1251, configText("caf\xC3\xA9\\", {Marker}), "caf\xC3\xA9\\"},
        {"UTF-8 with its checksum list", 932, configText("\xE6\x97\xA5\\", {Marker, ListMarker, Digest}),
         "\xE6\x97\xA5\\"},
        {"8-bit on 1252", 1252, configText("caf\xE9\\"), "caf\xC3\xA9\\"},
        {"8-bit on 1251", 1251, configText("caf\xE9\\"), "caf\xD0\xB9\\"},
        {"8-bit on 932: the lead byte takes the backslash", 932, configText("caf\xE9\\"), "caf\xE9\xA5\x85"},
        {"8-bit with a checksum list", 1251, configText("caf\xE9\\", {ListMarker, Digest}), "caf\xD0\xB9\\"},
        // A marker anywhere but right after the table, or typed otherwise, makes no UTF-8 package.
        {"the marker a line late", 1252, configText("caf\xC3\xA9\\", {"", Marker}), "caf\xC3\x83\xC2\xA9\\"},
        {"the marker in upper case", 1252, configText("caf\xC3\xA9\\", {"#TAVIRO-UTF8"}), "caf\xC3\x83\xC2\xA9\\"},
        // Bad bytes, each naming its line as an editor counts.
        {"UTF-8 with a Latin-1 byte", 1252, configText("caf\xE9\\", {Marker}),
         damaged + "line 2 is not valid UTF-8" + again},
        {"UTF-8 with a lone surrogate", 1252, configText("a\xED\xA0\x80\\", {Marker}),
         damaged + "line 2 is not valid UTF-8" + again},
        {"UTF-8 with an overlong slash", 1252, configText("a\xC0\xAF\\", {Marker}),
         damaged + "line 2 is not valid UTF-8" + again},
        {"UTF-8 cut inside a character", 1252, configText("Demo\\", {Marker}) + "\xE6\x97",
         damaged + "line 12 is not valid UTF-8" + again},
        {"UTF-8 asking for a property this installer does not know", 1252,
         configText("Demo\\", {Marker, "#taviro-arm64"}),
         damaged + "line 12 asks for \"#taviro-arm64\", which this installer does not know" + again},
        {"8-bit with no character on 932", 932, configText("caf\xE9\\") + "caf\xE9",
         damaged + "line 11 holds bytes that are no text in this computer's code page" + again},
        {"8-bit, its name line no text on 932", 932, "caf\xE9\r\n" + configText("Demo\\").substr(6),
         "config.txt is damaged: line 1 holds bytes that are no text in this computer's code page" + again},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outcomeOf(c), c.outcome);
    }
}

}  // namespace

/*
 * Checks the text form in which registry values are kept on the host. Each test has a temporary
 * folder of its own and works on one file in it. Two tests write values, compare the exact bytes
 * and read them back, so both the layout and the round trip are pinned; the others read a missing
 * file and lines written by hand.
 */
#include "HostTempFolder.h"
#include "platform/sim/HiveFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

using platform::sim::SimRegistryValue;

class SimHiveFile : public ::testing::Test {
protected:
    std::string file() const { return (host_.path() / "hive.txt").string(); }

    // The stream is a temporary, so it is closed at the end of the statement and the bytes are
    // there for the next read.
    void writeText(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

    std::string readText() const
    {
        std::ifstream in(file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    HostTempFolder host_;
};

TEST_F(SimHiveFile, KeepsEveryValueWhateverItHolds)
{
    const std::vector<SimRegistryValue> values{
        {"Software\\A", "Sub", "Text", std::string("50% off\tand\r\nmore %09")},
        {"Software\\A\\Sub", "", "Number", std::uint32_t{4294967295u}},
        {"Software\\B", "", "", std::string()},
    };

    platform::sim::writeHiveFile(file(), values);

    // Key and subkey are joined, so they come back as one key with an empty subkey. The percent
    // sign is escaped too: a literal "%09" becomes "%2509" and cannot come back as a tab.
    EXPECT_EQ(readText(), "Software\\A\\Sub\tText\tsz\t50%25 off%09and%0D%0Amore %2509\n"
                          "Software\\A\\Sub\tNumber\tdword\t4294967295\n"
                          "Software\\B\t\tsz\t\n");
    const auto read = platform::sim::readHiveFile(file());
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].key, "Software\\A\\Sub");
    EXPECT_EQ(read[0].subkey, "");
    EXPECT_EQ(read[0].data, values[0].data);
    EXPECT_EQ(read[1].data, values[1].data);
    EXPECT_EQ(read[2].name, "");
}

TEST_F(SimHiveFile, KeepsTheMachinesKeysApartFromTheUsers)
{
    using platform::RegistryHive;
    const std::vector<SimRegistryValue> values{
        {"Software\\App", "", "Where", std::string("machine"), RegistryHive::LocalMachine},
        {"Software\\App", "", "Where", std::string("user"), RegistryHive::CurrentUser},
    };

    platform::sim::writeHiveFile(file(), values);

    // Only the machine's keys carry a prefix, which reading takes off again.
    EXPECT_EQ(readText(), "HKLM\\Software\\App\tWhere\tsz\tmachine\n"
                          "Software\\App\tWhere\tsz\tuser\n");
    const auto read = platform::sim::readHiveFile(file());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].key, "Software\\App");
    EXPECT_EQ(read[0].hive, RegistryHive::LocalMachine);
    EXPECT_EQ(read[1].key, "Software\\App");
    EXPECT_EQ(read[1].hive, RegistryHive::CurrentUser);
}

TEST_F(SimHiveFile, AMissingFileIsAnEmptyHive)
{
    // Nothing was written, so the path does not exist; reading gives no values instead of
    // throwing.
    EXPECT_TRUE(platform::sim::readHiveFile(file()).empty());
}

TEST_F(SimHiveFile, RefusesLinesItDidNotWrite)
{
    // In turn: a field too few, an empty key, an unknown type, 4294967296 as one more than 32 bits
    // hold, a negative number, a percent sign without its digits, and an escaped "A", which
    // writing leaves plain.
    for (const char* text : {"Software\\A\tName\tsz\n", "\tName\tsz\tx\n", "Software\\A\tName\tbinary\t00\n",
                             "Software\\A\tName\tdword\t4294967296\n", "Software\\A\tName\tdword\t-1\n",
                             "Software\\A\tName\tsz\t100%\n", "Software\\A\tName\tsz\t%41\n"}) {
        SCOPED_TRACE(text);
        writeText(text);
        EXPECT_THROW(platform::sim::readHiveFile(file()), std::runtime_error);
    }
}

}  // namespace

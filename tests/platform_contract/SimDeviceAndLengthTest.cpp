#include "HostTempFolder.h"
#include "Repeated.h"
#include "SimOutcomes.h"
#include "platform/Error.h"
#include "platform/sim/DeviceNames.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::sim::Device;
using platform::sim::SimPlatform;
using platform::sim::SimSettings;

TEST(SimDeviceNames, AreTheLastNamesWindowsSendsToADevice)
{
    const struct {
        const char* name;
        Device device;
    } cases[] = {
        {"NUL", Device::Null},
        {"nul.txt", Device::Null},
        {"NUL .txt", Device::Null},
        {"Nul  .tar.gz", Device::Null},
        {"NUL ", Device::Null},
        {"nul.", Device::Null},
        {"CON", Device::Console},
        {"con .x", Device::Console},
        {"CONIN$", Device::Console},
        {"conout$.log", Device::Console},
        {"AUX", Device::Port},
        {"prn.txt", Device::Port},
        {"COM0", Device::Port},
        {"com9.x", Device::Port},
        {"LPT0 .txt", Device::Port},
        {"COM\u00B9", Device::Port},
        {"lpt\u00B2.txt", Device::Port},
        {"LPT\u00B3", Device::Port},
        {" NUL", Device::None},
        {"NULL", Device::None},
        {"N UL", Device::None},
        {"COM10", Device::None},
        {"COM\u00B4", Device::None},
        {"COM\u00B9\u00B9", Device::None},
        {"LPT\u00B9\u00B9", Device::None},
        // Names are UTF-8: the code page's byte for "¹" alone is no character.
        {"COM\xB9", Device::None},
        {"LPT", Device::None},
        {"CONIN", Device::None},
        {"x.NUL", Device::None},
        {"", Device::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::sim::deviceNamed(c.name), c.device) << c.name;
    }
}

// Drive C over a host folder holding "Data".
class SimMachineTest : public ::testing::Test {
protected:
    SimMachineTest()
    {
        settings_.drives['C'].hostFolder = host_.folder("c");
        host_.folder("c/Data");
    }

    fs::path hostData() const { return host_.path() / "c" / "Data"; }
    bool hostDataIsEmpty() const { return fs::is_empty(hostData()); }

    HostTempFolder host_;
    SimSettings settings_;
};

TEST_F(SimMachineTest, NullDeviceTakesTheBytesAndMakesNoFile)
{
    SimPlatform sim(settings_);

    const auto file = sim.createFile("C:\\Data\\NUL .txt");
    EXPECT_EQ(file->write("0123456789", 10), 10u);
    file->close();
    char byte = 0;
    EXPECT_EQ(sim.openForReading("c:\\data\\nul")->read(&byte, 1), 0u);

    EXPECT_TRUE(hostDataIsEmpty());
}

TEST_F(SimMachineTest, OtherDevicesFailAsOnAWindowedProgramsMachine)
{
    SimPlatform sim(settings_);
    expectOutcomes({
        {"console created", [&] { sim.createFile("C:\\Data\\CON .txt"); }, 6},
        {"console opened", [&] { sim.openForReading("C:\\Data\\conout$"); }, 6},
        {"port created", [&] { sim.createFile("C:\\Data\\COM\u00B9"); }, 2},
        {"port in a missing folder", [&] { sim.createFile("C:\\Missing\\lpt0.log"); }, 2},
        {"device as a folder", [&] { sim.createDirectory("C:\\Data\\nul"); }, 183},
        {"device as the current directory", [&] { sim.setCurrentDirectory("C:\\Data\\aux"); }, 267},
    });
    EXPECT_EQ(sim.attributes("C:\\Data\\prn.txt"), 0x20u);
    EXPECT_FALSE(sim.directoryExists("C:\\Data\\NUL"));
    EXPECT_TRUE(hostDataIsEmpty());
}

TEST_F(SimMachineTest, NamesNearDevicesAreOrdinaryFiles)
{
    SimPlatform sim(settings_);

    for (const char* name : {" NUL", "NULL.txt", "COM10", "x.con"}) {
        sim.createFile(std::string("C:\\Data\\") + name)->close();
        EXPECT_TRUE(fs::exists(hostData() / name)) << name;
    }
}

// "C:\Data\" and a name of `length` minus 8 letters: a path of `length` characters.
std::string pathOfLength(std::size_t length)
{
    return "C:\\Data\\" + std::string(length - 8, 'n');
}

std::string climbs(int count)
{
    std::string path;
    for (int i = 0; i < count; ++i)
        path += "..\\";
    return path;
}

TEST_F(SimMachineTest, PathsAreLimitedAsWindowsFileFunctionsLimitThem)
{
    SimPlatform sim(settings_);
    sim.setCurrentDirectory("C:\\Data");
    expectOutcomes({
        {"file of 259", [&] { sim.createFile(pathOfLength(259))->close(); }, 0},
        {"file of 260", [&] { sim.createFile(pathOfLength(260)); }, 206},
        {"opening 260", [&] { sim.openForReading(pathOfLength(260)); }, 206},
        {"folder of 247", [&] { sim.createDirectory(pathOfLength(247)); }, 0},
        {"folder of 248", [&] { sim.createDirectory(pathOfLength(248)); }, 206},
        {"current directory of 260", [&] { sim.setCurrentDirectory(pathOfLength(260)); }, 206},
        // The full path counts, and so does the path as given.
        {"relative, 260 in full", [&] { sim.createFile(pathOfLength(260).substr(8)); }, 206},
        {"260 given, short in full", [&] { sim.createFile("C:\\Data\\" + climbs(82) + "Data\\x"); }, 206},
        // The length is measured before the names are looked at.
        {"260 with a forbidden name", [&] { sim.createFile(pathOfLength(260) + "?"); }, 206},
    });
    EXPECT_FALSE(sim.attributes(pathOfLength(260)).has_value());
    EXPECT_TRUE(sim.attributes(pathOfLength(259)).has_value());
}

// "C:\Data\", a folder of `first` letters "я" and in it a name of `second` letters "я": a path of
// first + second + 9 UTF-16 code units, twice as many bytes but for the ASCII ones. Each name
// stays within the host's 255 bytes.
std::string cyrillicPath(std::size_t first, std::size_t second, const std::string& end = "")
{
    return "C:\\Data\\" + repeated("я", first) + "\\" + repeated("я", second) + end;
}

TEST_F(SimMachineTest, PathsAreLimitedInUtf16CodeUnitsNotBytes)
{
    SimPlatform sim(settings_);
    sim.createDirectory(cyrillicPath(125, 0));
    sim.createDirectory(cyrillicPath(124, 0));
    expectOutcomes({
        {"file of 259 units in 509 bytes", [&] { sim.createFile(cyrillicPath(125, 125))->close(); }, 0},
        {"file of 260 units", [&] { sim.createFile(cyrillicPath(125, 126)); }, 206},
        {"file of 259 units with an emoji", [&] { sim.createFile(cyrillicPath(124, 124, "😀"))->close(); }, 0},
        {"file of 260 units with an emoji", [&] { sim.createFile(cyrillicPath(125, 124, "😀")); }, 206},
        {"folder of 247 units", [&] { sim.createDirectory(cyrillicPath(125, 113)); }, 0},
        {"folder of 248 units", [&] { sim.createDirectory(cyrillicPath(125, 114)); }, 206},
    });
    EXPECT_TRUE(sim.attributes(cyrillicPath(125, 125)).has_value());
}

// The host holds at most 255 bytes in a name: 85 Chinese characters, where Windows takes 255.
TEST_F(SimMachineTest, ANameLongerThanTheHostHoldsIsRefusedWithASentence)
{
    SimPlatform sim(settings_);
    const std::string fits = "C:\\Data\\" + repeated("中", 85);
    const std::string over = "C:\\Data\\" + repeated("中", 86);

    sim.createFile(fits)->close();
    sim.createDirectory("C:\\Data\\" + repeated("中", 84) + "ab");
    const std::string refusal = "The simulated machine keeps names on the host, which cannot hold " + over +
                                ": its last name takes 258 bytes as UTF-8, and the host holds at most 255 bytes in a name";
    for (const auto& make : std::initializer_list<std::function<void()>>{
             [&] { sim.createFile(over); }, [&] { sim.createNewFile(over); }, [&] { sim.createDirectory(over); }}) {
        try {
            make();
            ADD_FAILURE() << "made " << over;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.what(), refusal);
        }
    }
    EXPECT_FALSE(sim.attributes(over).has_value());
    EXPECT_EQ(std::distance(fs::directory_iterator(hostData()), fs::directory_iterator()), 2);
}

}  // namespace

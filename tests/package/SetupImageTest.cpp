// How a setup program finds the package in its own file: through its headers and the package
// header alone, with or without a signature after it, and how a damaged file is told apart.
#include "CaseName.h"
#include "HostTempFolder.h"
#include "SyntheticProgram.h"
#include "package/CarriedPackage.h"
#include "package/DamagedSetup.h"
#include "package/PackageSource.h"
#include "package/SetupImage.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

// 40 bytes long, which with the 24-byte package header puts the data 64 bytes after the program's
// end.
const std::string Config = "Demo\r\nDemo\\\r\n\r\nDemo\r\n\r\n\r\n\r\n1\r\na.txt\r\n5\r\n";
const std::string Data = "hello";
const char* const ProgramPath = "C:\\setup.exe";

// Runs each image through a simulated machine: the bytes are written as C:\setup.exe, then read
// back through the package code. A test may call read or programAlone many times, as each call
// replaces the file.
class SetupImageTest : public ::testing::Test {
protected:
    std::optional<package::EmbeddedPackage> read(const std::string& programBytes)
    {
        writeProgram(programBytes);
        return package::readEmbeddedPackage(platform_, ProgramPath);
    }

    package::ProgramAlone programAlone(const std::string& programBytes)
    {
        writeProgram(programBytes);
        // The source is chosen from the file just written. A program that carries no package works
        // too, though no config.txt lies in the folder, since nothing here asks for the
        // description.
        return package::openOwnPackage(platform_)->programAlone(platform_, ProgramPath);
    }

    std::string dataOf(const package::EmbeddedPackage& package)
    {
        const auto data = package::CarriedPackage(package, "C:\\").openData(platform_);
        // 16 bytes more than the data, so a read running on past the package's end would return a
        // longer string and fail the comparison.
        std::string bytes(package.dataLength + 16, '\0');
        bytes.resize(data->read(bytes.data(), bytes.size()));
        data->close();
        return bytes;
    }

private:
    void writeProgram(const std::string& bytes)
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes are written
        // out before the platform opens the file.
        std::ofstream(host_.path() / "c" / "setup.exe", std::ios::binary) << bytes;
    }

    // Static because it runs while platform_ is being initialised; it uses only the host folder
    // passed in.
    static platform::sim::SimSettings machine(const HostTempFolder& host)
    {
        platform::sim::SimSettings settings;
        settings.drives['C'].hostFolder = host.folder("c");
        settings.programFile = ProgramPath;
        return settings;
    }

    // Must stay before platform_: members are built in declaration order, and the settings need
    // the folder.
    HostTempFolder host_{"image"};
    platform::sim::SimPlatform platform_{machine(host_)};
};

TEST_F(SetupImageTest, PlainProgramCarriesNoPackageSignedOrNot)
{
    // signedWith takes the width as well, because the header entry for the certificate table lies
    // at another place in 32- and 64-bit programs.
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "64-bit" : "32-bit");
        EXPECT_FALSE(read(synthetic::program(wide)));
        EXPECT_FALSE(read(synthetic::signedWith(synthetic::program(wide), wide)));
        EXPECT_FALSE(read(synthetic::withStringTable(synthetic::program(wide))));
    }
}

TEST_F(SetupImageTest, PackageIsFoundAfterTheLastSectionAndItsDataReadsAsAFileOfItsOwn)
{
    const std::string withStrings = synthetic::withStringTable(synthetic::program());
    // The two signed cases differ in padding: the package ends at 0x600 + 24 + 40 + 5 = 1605 bytes
    // with "hello", which is no multiple of 8, and at 1608 with "hello!!!", where the certificate
    // table can follow directly.
    const struct {
        const char* what;
        std::string bytes;
        // The end of the last section, where the package starts; the string table case sets its
        // own, as there the package follows the table.
        std::uint64_t programEnd = 0x600;
    } cases[] = {
        {"32-bit", synthetic::withPackage(synthetic::program(false), Config, Data)},
        {"64-bit", synthetic::withPackage(synthetic::program(true), Config, Data)},
        {"signed", synthetic::signedWith(synthetic::withPackage(synthetic::program(), Config, Data))},
        {"signed, certificate table at once aligned",
         synthetic::signedWith(synthetic::withPackage(synthetic::program(), Config, "hello!!!"))},
        {"after the string table", synthetic::withPackage(withStrings, Config, Data), withStrings.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto package = read(c.bytes);
        ASSERT_TRUE(package);
        EXPECT_EQ(package->programFile, ProgramPath);
        EXPECT_EQ(package->configText, Config);
        EXPECT_EQ(package->programEnd, c.programEnd);
        EXPECT_EQ(package->dataOffset, c.programEnd + 24 + Config.size());
        EXPECT_EQ(dataOf(*package), c.bytes.substr(package->dataOffset, package->dataLength));
    }
}

TEST_F(SetupImageTest, EmptyDataIsAPackageToo)
{
    const auto package = read(synthetic::withPackage(synthetic::program(), Config, ""));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->dataLength, 0u);
    EXPECT_EQ(dataOf(*package), "");
}

// What an uninstaller copy of the program keeps: the program without the package, or the whole
// file, signature and all, when it carries none; a signature left behind with the package has
// its header entry named for clearing.
TEST_F(SetupImageTest, ProgramAloneEndsWhereThePackageBegins)
{
    const std::string plain = synthetic::program();
    const std::string plain32 = synthetic::program(false);
    const std::string signedPlain = synthetic::signedWith(plain);
    const std::optional<std::uint64_t> none;
    const struct {
        const char* what;
        std::string bytes;
        std::uint64_t length;
        std::optional<std::uint64_t> staleEntry;
    } cases[] = {
        {"plain program", plain, plain.size(), none},
        {"signed program", signedPlain, signedPlain.size(), none},
        {"with a package", synthetic::withPackage(plain, Config, Data), plain.size(), none},
        {"signed, with a package", synthetic::signedWith(synthetic::withPackage(plain, Config, Data)), plain.size(),
         synthetic::securityEntryAt(true)},
        {"32-bit, signed, with a package", synthetic::signedWith(synthetic::withPackage(plain32, Config, Data), false),
         plain32.size(), synthetic::securityEntryAt(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const package::ProgramAlone alone = programAlone(c.bytes);
        EXPECT_EQ(alone.length, c.length);
        EXPECT_EQ(alone.staleCertificateEntryAt, c.staleEntry);
    }
    EXPECT_THROW(programAlone(synthetic::withPackage(plain, Config, Data) + "x"), package::DamagedSetup);
}

// Every way a download can be cut short or a file changed, each named by what the tools report.
struct Damage {
    const char* what;
    // A function, so the image is built when its test runs.
    std::function<std::string()> bytes;
    const char* reason;
};

// SetupImageTest already derives from ::testing::Test, so the parameters come through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SetupImageDamageTest : public SetupImageTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SetupImageDamageTest, IsReportedAsADamagedSetupFile)
{
    try {
        read(GetParam().bytes());
        FAIL() << "no DamagedSetup";
    } catch (const package::DamagedSetup& damaged) {
        // The user's message is the same for every damage; only reason() tells the kinds apart.
        EXPECT_STREQ(damaged.what(), "This setup file is damaged. Please download it again.");
        EXPECT_NE(damaged.reason().find(GetParam().reason), std::string::npos) << damaged.reason();
    }
}

std::string packaged()
{
    return synthetic::withPackage(synthetic::program(), Config, Data);
}

// `dropped` must not exceed the size: the unsigned difference would wrap and substr return
// everything uncut.
std::string cut(const std::string& bytes, std::size_t dropped)
{
    return bytes.substr(0, bytes.size() - dropped);
}

// The cuts count back from the end: Data.size() + 3 takes the 5 data bytes and 3 of the
// configuration, and Data.size() + Config.size() + 5 = 50 leaves 19 of the 24 header bytes. The
// fixed lengths 0x100, 0x500 and 0x602 fall in the headers, in the sections, which end at 0x600,
// and just behind them. A length of ~0ull added to an offset would wrap to a small number, and
// must still be reported as past the end.
INSTANTIATE_TEST_SUITE_P(
    EachDamage, SetupImageDamageTest,
    ::testing::Values(
        Damage{"download cut in the data", [] { return cut(packaged(), 1); }, "past the end of the file"},
        Damage{"download cut in the config", [] { return cut(packaged(), Data.size() + 3); },
               "past the end of the file"},
        Damage{"download cut in the package header", [] { return cut(packaged(), Data.size() + Config.size() + 5); },
               "ends inside the package header"},
        Damage{"download cut in the program", [] { return synthetic::program().substr(0, 0x500); },
               "ends inside the program's sections"},
        Damage{"download cut in the headers", [] { return synthetic::program().substr(0, 0x100); },
               "ends inside the program's optional header"},
        Damage{"download cut in the string table",
               [] { return synthetic::withStringTable(synthetic::program()).substr(0, 0x602); },
               "ends inside the program's string table"},
        Damage{"symbol table past the end",
               [] {
                   auto image = synthetic::program();
                   // 12 bytes into the PE header, past its 4-byte signature and 8 bytes of file
                   // header, stands the offset of the symbol table; 0x10000 lies far beyond the
                   // end of the image.
                   synthetic::put(image, synthetic::NewHeaderAt + 12, 0x10000, 4);
                   return image;
               },
               "symbol table lies outside the file"},
        Damage{"signed download cut", [] { return cut(synthetic::signedWith(packaged()), 1); },
               "signature runs past the end"},
        Damage{"lengths point outside the file",
               [] { return synthetic::program() + synthetic::packageHeader(1, 4, 1u << 30) + "1234"; },
               "past the end of the file"},
        Damage{"lengths beyond any file",
               [] { return synthetic::program() + synthetic::packageHeader(1, 4, ~0ull) + "1234"; },
               "past the end of the file"},
        Damage{"bytes after the package", [] { return packaged() + "x"; }, "leave 1 bytes unaccounted for"},
        Damage{"bytes between package and signature",
               [] { return synthetic::signedWith(packaged() + std::string(8, '\0')); }, "unaccounted for"},
        Damage{"unknown format version", [] { return synthetic::program() + synthetic::packageHeader(3, 0, 0); },
               "format version 3, not 1 or 2"},
        Damage{"config too long to be one",
               [] { return synthetic::program() + synthetic::packageHeader(1, 0x7fffffff, 0); },
               "more than a configuration can be"},
        Damage{"not a program at all", [] { return std::string(0x600, 'x'); }, "does not start as a Windows program"},
        Damage{"no PE signature",
               [] {
                   auto image = synthetic::program();
                   image[synthetic::NewHeaderAt] = 'X';
                   return image;
               },
               "no PE signature"},
        Damage{"unknown optional header",
               [] {
                   auto image = synthetic::program();
                   // The first two bytes give the kind: 0x10b for 32-bit and 0x20b for 64-bit
                   // programs, so 0x107 is neither.
                   synthetic::put(image, synthetic::OptionalHeaderAt, 0x107, 2);
                   return image;
               },
               "neither a 32- nor a 64-bit"}),
    CaseName());

}  // namespace

// The package source: a package in a folder and one carried by the program's file answer the
// same calls with their own files, and a run that moved the current directory away still opens
// the package it started with.
#include "CaseName.h"
#include "HostTempFolder.h"
#include "SyntheticProgram.h"
#include "package/PackageDescription.h"
#include "package/PackageSource.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

namespace {

// The size line says 5, the length of Data; OtherConfig likewise gives 3 for "abc".
const std::string Config = "Demo\r\nDemo\\\r\n\r\nDemo\r\n\r\n\r\n\r\n1\r\na.txt\r\n5\r\n";
const std::string Data = "hello";
// What lies in the start directory beside a single-file setup, which must not be read.
const std::string OtherConfig = "Other\r\nOther\\\r\n\r\nOther\r\n\r\n\r\n\r\n1\r\nb.txt\r\n3\r\n";
const std::string OtherData = "abc";

struct Form {
    const char* what;
    bool carried;
};

void PrintTo(const Form& form, std::ostream* out)
{
    *out << form.what;
}

class PackageSourceTest : public ::testing::TestWithParam<Form> {
protected:
    PackageSourceTest()
    {
        host_.folder("c/pkg");
        host_.folder("c/elsewhere");
        const std::string plain = synthetic::program();
        program_ = GetParam().carried ? synthetic::withPackage(plain, Config, Data) : plain;
        write("c/setup.exe", program_);
        write("c/pkg/config.txt", GetParam().carried ? OtherConfig : Config);
        write("c/pkg/installdat.dat", GetParam().carried ? OtherData : Data);
        // The host folder "c" stands as drive C, so the files written above appear as C:\setup.exe
        // and C:\pkg\config.txt.
        settings_.drives['C'].hostFolder = host_.folder("c");
        settings_.currentDirectory = "C:\\pkg";
        settings_.programFile = "C:\\setup.exe";
    }

    std::string readAll(platform::ReadableFile& file)
    {
        std::string bytes(64, '\0');
        // The buffer is cut to the count one read returns: "hello" leaves 5 of 64 bytes. Data
        // longer than 64 bytes would come back short.
        bytes.resize(file.read(bytes.data(), bytes.size()));
        return bytes;
    }

    void write(const std::string& relative, const std::string& bytes)
    {
        std::ofstream(host_.path() / relative, std::ios::binary) << bytes;
    }

    HostTempFolder host_{"source"};
    platform::sim::SimSettings settings_;
    std::string program_;
};

TEST_P(PackageSourceTest, GivesThePackagesOwnConfigurationAndData)
{
    platform::sim::SimPlatform platform(settings_);
    const auto source = package::openOwnPackage(platform);
    EXPECT_EQ(source->startDirectory(), "C:\\pkg");

    EXPECT_EQ(source->describe(platform).savedText(), Config);

    const auto data = source->openData(platform);
    EXPECT_EQ(data->size(), Data.size());
    EXPECT_EQ(readAll(*data), Data);
    data->close();
}

TEST_P(PackageSourceTest, OpensItsDataAfterTheCurrentDirectoryMoved)
{
    platform::sim::SimPlatform platform(settings_);
    const auto source = package::openOwnPackage(platform);
    platform.setCurrentDirectory("C:\\elsewhere");
    EXPECT_EQ(source->describe(platform).savedText(), Config);
    // Set again so that openData starts from elsewhere too, whatever describe did to the current
    // directory.
    platform.setCurrentDirectory("C:\\elsewhere");
    const auto data = source->openData(platform);
    EXPECT_EQ(readAll(*data), Data);
    data->close();
}

TEST_P(PackageSourceTest, TheProgramAloneLeavesACarriedPackageBehind)
{
    platform::sim::SimPlatform platform(settings_);
    const auto source = package::openOwnPackage(platform);
    const package::ProgramAlone alone = source->programAlone(platform, "C:\\setup.exe");
    // In both forms the length is that of the plain program: the folder form has nothing appended,
    // and the single file is measured up to its package. With no signature, no certificate entry
    // is stale.
    EXPECT_EQ(alone.length, synthetic::program().size());
    EXPECT_FALSE(alone.staleCertificateEntryAt);
}

INSTANTIATE_TEST_SUITE_P(Forms, PackageSourceTest, ::testing::Values(Form{"folder", false}, Form{"single file", true}),
                         CaseName());

}  // namespace

#include "FakePlatform.h"
#include "config/ConfigList.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using config::ConfigList;
using config_test::FakePlatform;

const std::string ConfigPath = "config.txt";
const std::string SavePath = "C:\\Program files\\DemoWriter\\config.txt";

class ConfigListFile : public testing::Test {
protected:
    FakePlatform platform;
    ConfigList list;
};

TEST_F(ConfigListFile, LoadsLineFeedsAndSavesCrLf)
{
    platform.files[ConfigPath] = "Demo Writer\nDemoWriter\\\n\nDemo Writer\ndemo.exe\n";
    list.load(platform, ConfigPath);

    EXPECT_EQ(list.count(), 5u);
    EXPECT_EQ(list.line(1), "DemoWriter\\");
    EXPECT_EQ(list.line(4), "demo.exe");

    list.save(platform, SavePath);
    EXPECT_EQ(platform.files[SavePath], "Demo Writer\r\nDemoWriter\\\r\n\r\nDemo Writer\r\ndemo.exe\r\n");
}

TEST_F(ConfigListFile, SaveReplacesAnExistingFile)
{
    platform.files[SavePath] = std::string(100, 'x');
    list.setText("a\rb");
    list.save(platform, SavePath);
    EXPECT_EQ(platform.files[SavePath], "a\r\nb\r\n");
}

TEST_F(ConfigListFile, LoadsAFileOfTheLargestSizeAllowed)
{
    platform.files[ConfigPath] = std::string(ConfigList::MaxFileBytes - 2, 'x') + "\r\n";
    list.load(platform, ConfigPath);
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(list.line(0), std::string(ConfigList::MaxLineRead, 'x'));
}

struct LoadFailure {
    const char* name;
    std::function<void(FakePlatform&)> arrange;
};

class ConfigListLoadFailure : public testing::TestWithParam<LoadFailure> {};

TEST_P(ConfigListLoadFailure, ThrowsAndKeepsTheContent)
{
    FakePlatform platform;
    platform.files[ConfigPath] = "new\r\n";
    GetParam().arrange(platform);

    ConfigList fresh;
    EXPECT_THROW(fresh.load(platform, ConfigPath), platform::Error);
    EXPECT_EQ(fresh.count(), ConfigList::InitialLines);

    ConfigList loaded;
    loaded.setText("kept\r\n");
    EXPECT_THROW(loaded.load(platform, ConfigPath), platform::Error);
    EXPECT_EQ(loaded.count(), 1u);
    EXPECT_EQ(loaded.line(0), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ConfigListLoadFailure,
    testing::Values(
        LoadFailure{"Missing", [](FakePlatform& p) { p.files.clear(); }},
        LoadFailure{"ReadFails", [](FakePlatform& p) { p.readErrorCode = platform::WindowsError::AccessDenied; }},
        LoadFailure{"CloseFails", [](FakePlatform& p) { p.failClose = true; }},
        LoadFailure{"TooLarge",
                    [](FakePlatform& p) { p.files[ConfigPath] = std::string(ConfigList::MaxFileBytes + 1, '1'); }}),
    [](const testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

TEST_F(ConfigListFile, SaveThatCannotCreateNamesThePath)
{
    platform.refuseCreate = true;
    try {
        list.save(platform, SavePath);
        FAIL() << "saved";
    } catch (const platform::Error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + SavePath);
    }
}

TEST_F(ConfigListFile, ShortWriteIsDiskFull)
{
    platform.writeCapacity = 3;
    try {
        list.save(platform, SavePath);
        FAIL() << "saved";
    } catch (const platform::IoError& error) {
        EXPECT_EQ(error.code(), platform::IoError::ShortWrite);
        EXPECT_EQ(std::string(error.what()), "Disk full");
    }
}

TEST_F(ConfigListFile, FailedCloseOnSaveIsReported)
{
    platform.failClose = true;
    try {
        list.save(platform, SavePath);
        FAIL() << "saved";
    } catch (const platform::IoError& error) {
        EXPECT_EQ(error.code(), platform::WindowsError::AccessDenied);
    }
}

}  // namespace

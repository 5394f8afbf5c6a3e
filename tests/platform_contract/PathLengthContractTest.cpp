#include "PlatformContract.h"

#include <cstddef>
#include <string>

namespace {

// Windows' file functions take a path of at most 259 characters (MAX_PATH with its NUL), and fail
// with error 206 (ERROR_FILENAME_EXCED_RANGE) beyond. The wide calls take more on some machines
// (and Wine takes 260), so the platform refuses anything longer itself, the same everywhere.
TEST_F(PlatformContract, PathsOverTheLimitFailWithError206)
{
    const auto pathOfLength = [&](std::size_t length) {
        return inScratch(std::string(length - scratch().size() - 1, 'n'));
    };

    platform().createFile(pathOfLength(259))->close();
    EXPECT_TRUE(platform().attributes(pathOfLength(259)).has_value());

    EXPECT_EQ(ioErrorOf([&] { platform().createFile(pathOfLength(260)); }), "206 I/O error 206");
    EXPECT_EQ(ioErrorOf([&] { platform().createFile(pathOfLength(261)); }), "206 I/O error 206");
    EXPECT_EQ(ioErrorOf([&] { platform().openForReading(pathOfLength(261)); }), "206 I/O error 206");
    EXPECT_EQ(ioErrorOf([&] { platform().createDirectory(pathOfLength(261)); }), "206 I/O error 206");
    EXPECT_EQ(ioErrorOf([&] { platform().createNewFile(pathOfLength(261)); }), "206 I/O error 206");
    EXPECT_EQ(ioErrorOf([&] { platform().removeFile(pathOfLength(261)); }), "206 I/O error 206");
    EXPECT_FALSE(platform().attributes(pathOfLength(261)).has_value());
}

}  // namespace

#pragma once

#include "PlatformUnderTest.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

constexpr std::uint32_t ReadOnlyAttribute = 0x01;

// Each test gets a fresh machine and scratch folder; the current directory, which on a real
// system belongs to the whole process, is put back afterwards.
class PlatformContract : public ::testing::Test {
protected:
    void SetUp() override { startDirectory_ = platform().currentDirectory(); }
    void TearDown() override { platform().setCurrentDirectory(startDirectory_); }

    platform::Platform& platform() { return under_->platform(); }
    PlatformUnderTest& under() { return *under_; }

    std::string scratch() { return under_->scratch(); }
    std::string inScratch(const std::string& name) { return under_->scratch() + "\\" + name; }
    char scratchDrive() { return under_->scratch().at(0); }

private:
    std::unique_ptr<PlatformUnderTest> under_ = makePlatformUnderTest();
    std::string startDirectory_;
};

// "CODE MESSAGE" of the IoError that `action` throws, so that a failing test shows both.
template <typename Action>
std::string ioErrorOf(Action&& action)
{
    try {
        action();
    } catch (const platform::IoError& error) {
        return std::to_string(error.code()) + " " + error.what();
    }
    return "no IoError";
}

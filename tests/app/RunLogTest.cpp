#include "HostTempFolder.h"
#include "app/RunLog.h"
#include "platform/sim/SimPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using ::testing::ElementsAre;

const std::string Stamp = "2024-05-17 09:30:00.000  ";

// A log made on a simulated drive C, read back from the host.
class RunLogTest : public ::testing::Test {
protected:
    RunLogTest() : machine_(settings()), log_(setup::RunLog::create(machine_, "C:\\run.log")) {}

    std::string logText() const
    {
        std::ifstream in(host_.path() / "c" / "run.log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    platform::sim::SimPlatform& machine() { return machine_; }
    setup::RunLog& log() { return log_; }

private:
    platform::sim::SimSettings settings() const
    {
        platform::sim::SimSettings settings;
        settings.drives['C'].hostFolder = host_.folder("c");
        return settings;
    }

    HostTempFolder host_{"runlog"};
    platform::sim::SimPlatform machine_;
    setup::RunLog log_;
};

TEST_F(RunLogTest, EveryLineOfAMessageGetsItsTimeAndEndsInCrLf)
{
    log().write("one line");
    log().write("first\nsecond\r\nthird\n");

    EXPECT_EQ(logText(), Stamp + "one line\r\n" + Stamp + "first\r\n" + Stamp + "second\r\n" + Stamp + "third\r\n");
}

// A full drive ends the log, said once; the writer never sees a failure.
TEST_F(RunLogTest, AFailedWriteIsReportedOnceAndEndsTheLog)
{
    std::vector<std::string> reports;
    log().setFailureReport([&](const std::string& message) { reports.push_back(message); });
    log().write("fits");
    machine().limitWritableBytes('c', 10);

    EXPECT_NO_THROW(log().write("does not fit"));
    EXPECT_NO_THROW(log().write("never written"));

    EXPECT_THAT(reports,
                ElementsAre("The log C:\\run.log cannot be written (Disk full); the run goes on without it"));
    EXPECT_EQ(logText(), Stamp + "fits\r\n" + Stamp.substr(0, 10));
    EXPECT_EQ(log().identity(), std::nullopt);
}

}  // namespace

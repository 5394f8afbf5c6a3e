// How the end of an install or an uninstall becomes the exit code and the log's last line: one
// table for both, as deployment tools read them.
#include "CaseName.h"
#include "app/RunEnding.h"
#include "install/FilesInUseCheck.h"
#include "install/LogPlace.h"
#include "install/SpaceCheck.h"
#include "install/ProductFolder.h"
#include "uninstall/UninstallRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using install::InstallOutcome;
using install::RunStage;
using Ending = InstallOutcome::Ending;

// Makes the exception pointer without a throw, from any error type that can be built from a text.
// No expected result line contains "why": the line depends on the type of the error, not on its
// message.
template <class Error>
std::exception_ptr error()
{
    return std::make_exception_ptr(Error("why"));
}

struct EndingCase {
    const char* what;
    // Called inside the test body, so the ending is worked out there and not while the table is
    // being built.
    std::function<setup::RunEnding()> end;
    int code;
    const char* resultLine;
};

class RunEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(RunEndingTest, GivesTheExitCodeAndTheResultLine)
{
    const EndingCase& c = GetParam();
    const setup::RunEnding ending = c.end();
    // The code also stands as a number in the result line, so a changed code has to be changed in
    // both columns of the table.
    EXPECT_EQ(ending.code, c.code);
    EXPECT_EQ(ending.resultLine, c.resultLine);
}

// For runs that ended without an error: the exception pointer is null and the stage is Finished.
setup::RunEnding install(Ending ending)
{
    return setup::endingOf(InstallOutcome{ending, nullptr, RunStage::Finished});
}

// The stage matters for errors without a code of their own: a platform::Error gives 1 while
// Starting, but 4 while Choosing or Copying.
setup::RunEnding installFailed(std::exception_ptr stopped, RunStage stage)
{
    return setup::endingOf(InstallOutcome::failed(stopped, stage));
}

setup::RunEnding uninstall(uninstall::UninstallOutcome outcome)
{
    return setup::endingOf(setup::UninstallEnd{outcome, nullptr});
}

// The outcome says Removed although the run stopped with an error. The error must win: a
// platform::Error gives 4 here, not the 0 that Removed gives by itself.
setup::RunEnding uninstallFailed(std::exception_ptr stopped)
{
    return setup::endingOf(setup::UninstallEnd{uninstall::UninstallOutcome::Removed, stopped});
}

// Some errors have a fixed meaning that overrides the stage: LogInTheWay gives 1 while Choosing,
// where a platform::Error gives 4. FilesHeld gives 8 with the same text for an install and an
// uninstall, while a cancelled run gives 2 in both but with different words. NotEnoughSpace is
// built directly, without the text that error() passes. In the handed-over case the 7 is the other
// run's code, and the result line reads as if this run itself had found too little space.
INSTANTIATE_TEST_SUITE_P(
    InstallAndUninstall, RunEndingTest,
    ::testing::Values(
        EndingCase{"installed", [] { return install(Ending::Installed); }, 0, "Result: exit code 0 (installed)"},
        EndingCase{"left before the copy", [] { return install(Ending::LeftBeforeCopy); }, 2,
                   "Result: exit code 2 (cancelled before copying)"},
        EndingCase{"left during the copy", [] { return install(Ending::LeftDuringCopy); }, 5,
                   "Result: exit code 5 (cancelled while copying)"},
        EndingCase{"error while starting", [] { return installFailed(error<platform::Error>(), RunStage::Starting); },
                   1, "Result: exit code 1 (could not start)"},
        EndingCase{"error while choosing", [] { return installFailed(error<platform::Error>(), RunStage::Choosing); },
                   4, "Result: exit code 4 (error while installing)"},
        EndingCase{"error while copying", [] { return installFailed(error<platform::Error>(), RunStage::Copying); }, 4,
                   "Result: exit code 4 (error while installing)"},
        EndingCase{"drive full beforehand",
                   [] { return installFailed(std::make_exception_ptr(install::NotEnoughSpace()), RunStage::Choosing); },
                   7, "Result: exit code 7 (not enough space)"},
        EndingCase{"log in the way", [] { return installFailed(error<install::LogInTheWay>(), RunStage::Choosing); }, 1,
                   "Result: exit code 1 (could not start)"},
        EndingCase{"files in use", [] { return installFailed(error<install::FilesHeld>(), RunStage::Choosing); }, 8,
                   "Result: exit code 8 (files in use by other applications)"},
        EndingCase{"newer version installed",
                   [] { return installFailed(error<install::NewerVersionInstalled>(), RunStage::Choosing); }, 9,
                   "Result: exit code 9 (a newer version is installed)"},
        // The elevated run that went on for all users ends the first one with its own code.
        EndingCase{"handed over",
                   [] { return setup::endingOf(InstallOutcome{Ending::HandedOver, nullptr, RunStage::Choosing, 7}); },
                   7, "Result: exit code 7 (not enough space)"},
        EndingCase{"removed", [] { return uninstall(uninstall::UninstallOutcome::Removed); }, 0,
                   "Result: exit code 0 (removed)"},
        EndingCase{"uninstall cancelled", [] { return uninstall(uninstall::UninstallOutcome::Cancelled); }, 2,
                   "Result: exit code 2 (cancelled)"},
        EndingCase{"uninstall incomplete", [] { return uninstall(uninstall::UninstallOutcome::Incomplete); }, 4,
                   "Result: exit code 4 (something could not be removed)"},
        EndingCase{"no record", [] { return uninstallFailed(error<uninstall::NoRecord>()); }, 1,
                   "Result: exit code 1 (no installation found, or its record is damaged)"},
        EndingCase{"uninstall files in use", [] { return uninstallFailed(error<install::FilesHeld>()); }, 8,
                   "Result: exit code 8 (files in use by other applications)"},
        EndingCase{"uninstall error", [] { return uninstallFailed(error<platform::Error>()); }, 4,
                   "Result: exit code 4 (something could not be removed)"}),
    CaseName());

}  // namespace

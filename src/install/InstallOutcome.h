#pragma once

#include <exception>

namespace install {

// How far an install run got: a failure before the agreement is asked for is a failure to
// start, a later one an error while installing.
enum class RunStage { Starting, Choosing, Copying, Finished };

// How an install run ended.
struct InstallOutcome {
    // HandedOver: the run went on for all users in an elevated process, which ended with
    // `exitCode`.
    enum class Ending { Installed, LeftBeforeCopy, LeftDuringCopy, Failed, HandedOver };

    static InstallOutcome failed(std::exception_ptr error, RunStage stage) { return {Ending::Failed, error, stage}; }

    Ending ending = Ending::Installed;
    // For a run that failed: the error that stopped it and the stage where it arose.
    std::exception_ptr error;
    RunStage stage = RunStage::Finished;
    int exitCode = 0;
};

}  // namespace install

#pragma once

#include <exception>

namespace install {

// How far an install run got: a failure before the agreement is asked for is a failure to
// start, a later one an error while installing.
enum class RunStage { Starting, Choosing, Copying, Finished };

// How an install run ended.
struct InstallOutcome {
    enum class Ending { Installed, LeftBeforeCopy, LeftDuringCopy, Failed };

    static InstallOutcome failed(std::exception_ptr error, RunStage stage) { return {Ending::Failed, error, stage}; }

    Ending ending = Ending::Installed;
    // For a run that failed: the error that stopped it and the stage where it arose.
    std::exception_ptr error;
    RunStage stage = RunStage::Finished;
};

}  // namespace install

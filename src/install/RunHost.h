#pragma once

#include "install/Answer.h"
#include "install/FilesInUseCheck.h"
#include "platform/Platform.h"

#include <optional>
#include <string>

namespace install {

class ProgressView;

// Where the user chose to install: the drive selector's letter (lower case) and the directory
// under which the install folder is made.
struct InstallTarget {
    char drive;
    std::string directory;
};

// Whatever the user sees of an install run: the wizard's windows, or nothing at all. The run
// calls these in its fixed order. A user who leaves at a question ends the run, which returns
// to its caller to end the program. Before the copy, files to be replaced that other applications
// hold are the host's question (InUseQuestion).
class RunHost : public InUseQuestion {
public:
    virtual ~RunHost() = default;

    // Returns once the agreement is accepted, or the user leaves instead.
    virtual Answer agree() = 0;

    // Returns the directory chosen to install under; nothing when the user leaves instead.
    virtual std::optional<InstallTarget> chooseDirectory() = 0;

    // The chosen `directory` refused the install folder for want of administrator rights, in a
    // run that may turn to all users. Returns the exit code of the elevated run that installed
    // there for all users instead, or nothing to choose another directory; throws to stop.
    virtual std::optional<int> offerAllUsers(const std::string& directory) = 0;

    // Shows the progress display at once; it stays shown and the copy drives it.
    virtual ProgressView& showProgress() = 0;

    // A message that the user acknowledges.
    virtual void inform(const std::string& text) = 0;

    // The log that the run writes while it installs, which no file of the install may be;
    // nothing for a run without a log.
    virtual std::optional<platform::FileIdentity> logFile() const { return std::nullopt; }

    // Whether an older version of the product may replace a newer one in the install folder: only
    // when the administrator said so (/ALLOWDOWNGRADE).
    virtual bool allowsDowngrade() const { return false; }

    // A line for the run's log, of what the run decided on its own; a host without a log drops it.
    virtual void note(const std::string& line) = 0;
};

}  // namespace install

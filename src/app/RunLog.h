#pragma once

#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace setup {

// The log of one run: a line per event, each after the local time. Lines go straight to the
// file as they come, so that a run that stops leaves a log of how far it got. A log that was
// not asked for takes every line and writes nothing.
//
// The log serves the run, never the other way round: once a line cannot be written (a full
// drive, a lost share), the log closes, takes every later line without writing it, and says so
// once through its failure report. The run goes on as if it had no log.
class RunLog {
public:
    // Told once, with the text for the user, when the log stops taking lines.
    using FailureReport = std::function<void(const std::string& message)>;

    RunLog() = default;

    // Creates the log file `name`, or with an empty name a new file in the user's temporary
    // folder named after the date and a counter, passing over names that a file or a folder
    // holds. An existing file is never overwritten: a name that is taken throws
    // IoError(FileExists), as does a day with every counter taken.
    static RunLog create(platform::Platform& platform, const std::string& name);

    // Writes one event. Each line of a text of several lines gets the time stamp of its own, so
    // that every line of the log begins with one. Never throws: a failure ends the log.
    void write(const std::string& event);

    // Where a failure to write is told; none at first, for a run that has nobody to tell.
    void setFailureReport(FailureReport report) { report_ = std::move(report); }

    // The log file's path; empty when there is none.
    const std::string& path() const { return path_; }

    // Which file the open log is; nothing when no log is being written.
    std::optional<platform::FileIdentity> identity() const;

private:
    RunLog(platform::Platform& platform, std::unique_ptr<platform::WritableFile> file, std::string path);

    void stop(const std::exception& failure);

    platform::Platform* platform_ = nullptr;
    std::unique_ptr<platform::WritableFile> file_;
    std::string path_;
    FailureReport report_;
};

}  // namespace setup

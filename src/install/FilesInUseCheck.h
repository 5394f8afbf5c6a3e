#pragma once

#include "platform/Error.h"
#include "platform/Platform.h"

#include <string>
#include <vector>

namespace package {
class PackedFiles;
}

namespace install {

// What the user does about files that other applications hold.
enum class InUseAnswer {
    // Close the applications, then go on.
    Close,
    // Look again: the user has closed them.
    Retry,
    // Stop before anything is changed.
    Leave,
};

// Whoever answers when files that a run must replace or remove are held by other applications:
// the wizard's window, or an unattended run's switch.
class InUseQuestion {
public:
    virtual ~InUseQuestion() = default;

    // Asked while `inUse` is held. May throw FilesHeld to stop the run instead.
    virtual InUseAnswer askAboutFilesInUse(const platform::FilesInUse& inUse) = 0;
};

// The run stops because files it must change are held by other applications, which nobody
// closed.
class FilesHeld : public platform::Error {
public:
    using platform::Error::Error;
};

// How the question about files in use ended.
struct FilesFreed {
    // The user left instead of freeing the files.
    bool left = false;
    // Applications were closed for the run, even if the user left afterwards: they are to be
    // started again once it ends.
    bool closedApplications = false;
};

// Asks `question` as long as another application holds any of `paths`, before the run changes
// anything: closing the applications is asked of the system, and then the files are looked at
// again, as they are after a retry.
FilesFreed freeFilesInUse(platform::Platform& platform, InUseQuestion& question, const std::vector<std::string>& paths);

// The packed files that an install into `installPath` replaces: those of the file table that
// already exist there.
std::vector<std::string> filesToReplace(platform::Platform& platform, const package::PackedFiles& files,
                                        const std::string& installPath);

// The text that names the held files and those that hold them, as a log or a box says it.
std::string filesInUseText(const platform::FilesInUse& inUse);

}  // namespace install

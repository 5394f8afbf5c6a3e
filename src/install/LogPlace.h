#pragma once

#include "platform/Error.h"
#include "platform/Platform.h"

#include <string>

namespace package {
class PackedFiles;
}

namespace install {

// The run's own log is one of the files that the install is about to write.
class LogInTheWay : public platform::Error {
public:
    using platform::Error::Error;
};

// Returns when none of the files that the run writes into `installPath` (each packed file, the
// record "config.txt" and the uninstaller) is the open log `log`; otherwise throws LogInTheWay
// naming the file, before anything is written. The log exists from the run's start, so every
// spelling that reaches it, whatever its letter case, shows as the same identity.
void requireLogElsewhere(platform::Platform& platform, const package::PackedFiles& files,
                         const std::string& installPath, const platform::FileIdentity& log);

}  // namespace install

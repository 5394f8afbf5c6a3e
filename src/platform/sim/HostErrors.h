#pragma once

namespace platform::sim {

// The error number Windows gives for the failure that the host reported as `hostErrno`.
int windowsErrorFor(int hostErrno);

// Throws the IoError for the host's current errno.
[[noreturn]] void throwHostError();

}  // namespace platform::sim

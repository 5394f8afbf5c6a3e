#pragma once

#include <windows.h>

namespace mkpackage::host {

// The errno number that stands for the system error `error`, so that the tool decides on a
// failure as on POSIX and says it in the same words; errors without a counterpart are EIO.
int errnoOf(DWORD error);

// The same for the error that the calling thread's last failed call left behind.
int lastErrno();

}  // namespace mkpackage::host

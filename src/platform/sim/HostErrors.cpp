/*
 * Maps the host's errno values to Windows error numbers, several host causes sharing one number,
 * with a general failure for whatever is not listed.
 */
#include "platform/sim/HostErrors.h"

#include "platform/Error.h"

#include <cerrno>

namespace platform::sim {

int windowsErrorFor(int hostErrno)
{
    switch (hostErrno) {
    case ENOENT: return WindowsError::FileNotFound;
    case ENOTDIR: return WindowsError::PathNotFound;
    case EMFILE:
    case ENFILE: return WindowsError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return WindowsError::AccessDenied;
    case EROFS: return WindowsError::WriteProtected;
    case EBADF: return WindowsError::InvalidHandle;
    case ENOSPC:
    case EDQUOT: return WindowsError::DiskFull;
    case EEXIST: return WindowsError::AlreadyExists;
    case ENOTEMPTY: return WindowsError::DirectoryNotEmpty;
    case ENAMETOOLONG: return WindowsError::PathTooLong;
    default: return WindowsError::GeneralFailure;
    }
}

void throwHostError()
{
    // Reads errno as it stands, so call this straight after the failing host call, before another
    // library call can overwrite it.
    throw IoError(windowsErrorFor(errno));
}

}  // namespace platform::sim

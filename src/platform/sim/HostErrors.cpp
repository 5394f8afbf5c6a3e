#include "platform/sim/HostErrors.h"

#include "platform/Error.h"

#include <cerrno>

namespace platform::sim {

int windowsErrorFor(int hostErrno)
{
    switch (hostErrno) {
    case ENOENT: return IoError::FileNotFound;
    case ENOTDIR: return IoError::PathNotFound;
    case EMFILE:
    case ENFILE: return IoError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return IoError::AccessDenied;
    case EROFS: return WriteProtected;
    case EBADF: return InvalidHandle;
    case ENOSPC:
    case EDQUOT: return DiskFull;
    case EEXIST: return AlreadyExists;
    case ENOTEMPTY: return DirectoryNotEmpty;
    case ENAMETOOLONG: return FileNameTooLong;
    default: return GeneralFailure;
    }
}

void throwHostError()
{
    throw IoError(windowsErrorFor(errno));
}

}  // namespace platform::sim

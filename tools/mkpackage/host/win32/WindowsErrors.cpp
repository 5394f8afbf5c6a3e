/*
 * Translates Windows error codes to errno numbers in a single switch, where related codes share
 * one number.
 */
#include "WindowsErrors.h"

#include <cerrno>

namespace mkpackage::host {

int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    // A file that another program holds open or has locked is reported like one the user has no
    // right to.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_TOO_MANY_LINKS: return EMLINK;
    // FAT and exFAT answer a hard link with ERROR_INVALID_FUNCTION, network shares with
    // ERROR_NOT_SUPPORTED.
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED: return ENOTSUP;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return ENOTDIR;
    default: return EIO;
    }
}

// Call it right after the failed call, since another system call may overwrite the thread's error
// code.
int lastErrno()
{
    return errnoOf(GetLastError());
}

}  // namespace mkpackage::host

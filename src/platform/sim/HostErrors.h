#pragma once

namespace platform::sim {

// Windows error numbers that the sim reports besides those that IoError names.
enum WindowsError : int {
    InvalidHandle = 6,
    WriteProtected = 19,
    GeneralFailure = 31,
    DiskFull = 112,
    DirectoryNotEmpty = 145,
    InvalidName = 123,
    AlreadyExists = 183,
    FileNameTooLong = 206,
    NotADirectory = 267,
};

// The error number Windows gives for the failure that the host reported as `hostErrno`.
int windowsErrorFor(int hostErrno);

// Throws the IoError for the host's current errno.
[[noreturn]] void throwHostError();

}  // namespace platform::sim

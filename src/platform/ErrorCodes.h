#pragma once

namespace platform {

// Windows' error numbers that the program reports or tells apart, each under one name (Windows'
// own without its prefix: ERROR_FILE_NOT_FOUND is FileNotFound). The Windows side
// hands on what the system answered; the sim answers its host's failures with the same numbers.
struct WindowsError {
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int TooManyOpenFiles = 4;
    static constexpr int AccessDenied = 5;
    static constexpr int InvalidHandle = 6;
    static constexpr int NotSameDevice = 17;
    static constexpr int WriteProtected = 19;
    static constexpr int GeneralFailure = 31;
    static constexpr int SharingViolation = 32;
    static constexpr int FileExists = 80;
    static constexpr int DiskFull = 112;
    static constexpr int InvalidName = 123;
    static constexpr int DirectoryNotEmpty = 145;
    static constexpr int AlreadyExists = 183;
    // ERROR_FILENAME_EXCED_RANGE: a path longer than Windows takes.
    static constexpr int PathTooLong = 206;
    // ERROR_DIRECTORY: a name that must be a folder's is not.
    static constexpr int NotADirectory = 267;
};

}  // namespace platform

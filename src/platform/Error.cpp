/*
 * Gives an IoError built from a number alone its message, while the number stays available to
 * callers. A number without words of its own is shown as it is, so 32 becomes "I/O error 32".
 */
#include "platform/Error.h"

namespace platform {

IoError::IoError(int code) : Error(messageFor(code)), code_(code)
{
}

std::string IoError::messageFor(int code)
{
    switch (code) {
    case WindowsError::FileNotFound: return "File not found";
    case WindowsError::PathNotFound: return "Invalid filename";
    case WindowsError::TooManyOpenFiles: return "Too many open files";
    case WindowsError::AccessDenied: return "File access denied";
    case ShortRead: return "Read beyond end of file";
    case ShortWrite: return "Disk full";
    case InvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}

}  // namespace platform

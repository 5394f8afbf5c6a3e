#pragma once

#include "platform/ErrorCodes.h"

#include <stdexcept>
#include <string>

namespace platform {

// Every failure the program reports is an Error whose message is the exact text the user sees.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file or directory operation, carrying the operating system's error number
// (ErrorCodes.h) or one of the runtime's own codes below.
class IoError : public Error {
public:
    static constexpr int ShortRead = 100;
    static constexpr int ShortWrite = 101;
    static constexpr int InvalidNumericInput = 106;

    explicit IoError(int code);
    // The failure `code` told in words of the caller's, such as the path that it concerns.
    IoError(int code, const std::string& message) : Error(message), code_(code) {}

    int code() const { return code_; }

    // "File not found", "Disk full", ... or "I/O error N" for codes without a name of their own.
    static std::string messageFor(int code);

private:
    int code_;
};

}  // namespace platform

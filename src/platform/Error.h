#pragma once

#include "platform/ErrorCodes.h"

#include <exception>
#include <string>

namespace platform {

// An exception whose text is held in a std::string. The standard library's own exception
// classes keep theirs in a second string type of their own, whose code would come into the
// program whole.
class Failure : public std::exception {
public:
    explicit Failure(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Every failure the program reports is an Error whose message is the exact text the user sees.
class Error : public Failure {
public:
    using Failure::Failure;
};

// A mistake of the program itself, such as a window asked for a control that it does not have;
// never caused by what the user or the package gives.
class ProgramFault : public Failure {
public:
    using Failure::Failure;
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

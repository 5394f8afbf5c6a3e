#pragma once

#include <windows.h>

namespace platform::win32 {

// Raises the error of a failed system call as the program reports it: an IoError carrying the
// system's error number.
[[noreturn]] void throwSystemError(DWORD code);

// The same for the error that the calling thread's last failed call left behind.
[[noreturn]] void throwLastError();

// Returns when a COM call succeeded. A failure that wraps a system error number raises that
// number as an IoError; any other failure raises an Error naming the result code.
void checkResult(HRESULT result);

}  // namespace platform::win32

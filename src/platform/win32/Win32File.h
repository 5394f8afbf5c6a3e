#pragma once

#include "platform/Platform.h"

#include <windows.h>

#include <memory>
#include <string>

namespace platform::win32 {

// Opens `path` with CreateFileW, shared for reading and writing with other processes.
// `access` and `disposition` are CreateFileW's; a failure throws IoError, and so does anything
// but a file on a disk (a pipe, a console, a device), refused as AccessDenied.
std::unique_ptr<WritableFile> openFile(const std::string& path, DWORD access, DWORD disposition);

// Which file the open `handle` is: its volume's serial number and its file index. Throws IoError.
FileIdentity identityOf(HANDLE handle);

}  // namespace platform::win32

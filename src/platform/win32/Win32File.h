#pragma once

#include "platform/Platform.h"

#include <windows.h>

#include <memory>
#include <string>

namespace platform::win32 {

// Opens `path` with CreateFileA, shared for reading and writing with other processes.
// `access` and `disposition` are CreateFileA's; a failure throws IoError.
std::unique_ptr<File> openFile(const std::string& path, DWORD access, DWORD disposition);

}  // namespace platform::win32

#pragma once

#include "platform/Platform.h"

#include <memory>

namespace platform::win32 {

// Creates the shell's shortcut object through COM, which the program has initialised for the
// calling thread. Throws when the object or its file interface cannot be had.
std::unique_ptr<ShellLink> createShellLink();

}  // namespace platform::win32

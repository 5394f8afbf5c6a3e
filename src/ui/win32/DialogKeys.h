#pragma once

#include "ui/Keys.h"

#include <windows.h>

#include <optional>

namespace ui::win32 {

// The dialog key that a keyboard message presses, if any: Tab and Shift+Tab, Enter and Esc
// without Ctrl or Alt, Ctrl+A and Ctrl+C without Alt or Shift. The modifiers are read from the
// keyboard's state as the message was taken from the queue.
std::optional<Key> dialogKey(const MSG& message);

}  // namespace ui::win32

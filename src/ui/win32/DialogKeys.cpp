#include "ui/win32/DialogKeys.h"

namespace ui::win32 {

namespace {

bool held(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

}  // namespace

std::optional<Key> dialogKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return std::nullopt;
    // Alt turns every key into a menu key (WM_SYSKEYDOWN), so only Ctrl and Shift are left.
    const bool control = held(VK_CONTROL);
    const bool shift = held(VK_SHIFT);
    switch (message.wParam) {
    case VK_TAB:
        if (control)
            return std::nullopt;
        return shift ? Key::ShiftTab : Key::Tab;
    case VK_RETURN: return control ? std::nullopt : std::optional<Key>(Key::Enter);
    case VK_ESCAPE: return control ? std::nullopt : std::optional<Key>(Key::Escape);
    case 'A': return control && !shift ? std::optional<Key>(Key::SelectAll) : std::nullopt;
    case 'C': return control && !shift ? std::optional<Key>(Key::Copy) : std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace ui::win32

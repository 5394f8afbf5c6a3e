#pragma once

namespace ui {

// The keys that the windows answer themselves, as every dialog does. Other keys are the
// controls' own (arrows in a list, letters in a text box).
enum class Key {
    Tab,        // to the next control of the focus order
    ShiftTab,   // to the previous one
    Enter,      // presses the focused button, or else the window's default button
    Escape,     // presses the window's cancel button
    SelectAll,  // Ctrl+A in a text box
    Copy,       // Ctrl+C in a text box: its selection to the clipboard
};

}  // namespace ui

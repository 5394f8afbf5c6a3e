#pragma once

#include <string_view>

namespace platform::sim {

// What Windows opens when a path's last name is one of its device names.
enum class Device {
    None,     // an ordinary file or folder
    Null,     // NUL: takes every byte written, reads as empty
    Console,  // CON, CONIN$, CONOUT$
    Port,     // AUX, PRN, COM0-9 and LPT0-9, the last two also with the digits ¹ ² ³
};

// Windows' rules for device names, as the sim applies them. They are kept here as well as in
// platform/WindowsNames.h on purpose: the sim is the machine that the installer's name check
// (which uses WindowsNames.h) is tested against, by the name fuzz target among others, and a
// shared rule would agree with itself whatever it got wrong.
// 1. Only the last name of a path is looked at, in every folder and drive.
// 2. What counts is the part before the first dot, with the blanks at its end dropped:
//    "nul", "NUL.txt" and "NUL .tar.gz" are all NUL; " NUL" and "NULL" are not.
// 3. Letters match without regard to case.
// 4. A port's digit is 0 to 9 or one of the superscripts ¹ ² ³ (U+00B9, U+00B2, U+00B3), which
//    Windows reads as digits too.
Device deviceNamed(std::string_view name);

}  // namespace platform::sim

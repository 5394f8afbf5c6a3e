#pragma once

#include <string_view>

namespace platform {

// Windows' rules for one name in a path, which the installer's checks of a package's names and
// mkpackage's share. (The sim keeps its own reading of them, see sim/DeviceNames.h.)

// Whether Windows sends `name`, UTF-8, to a device in every folder: its part before the first
// dot, with the blanks that Windows drops from its end, is CON, PRN, AUX, NUL, CONIN$, CONOUT$,
// or COM or LPT and one digit, letters in any case ("NUL .txt" is the NUL device). A port's
// digit is 0 to 9 or the superscript one, two or three, which Windows reads as digits too.
bool isDeviceName(std::string_view name);

// Whether `c` may stand in no name we make: the characters Windows refuses (the C0 controls and
// : * ? " < > |), "/", which it takes for "\", and DEL and the C1 controls, which a name from an
// 8-bit package may hold once converted (code page 1252 turns its unused bytes into them).
bool isForbiddenInName(char32_t c);

}  // namespace platform

#pragma once

namespace install {

// The user chose to leave while the copy ran. It unwinds through the copy, which removes the
// file it was writing, to whoever ends the program. Not a std::exception, so that no handler's
// error box catches it on the way.
struct UserLeft {};

}  // namespace install

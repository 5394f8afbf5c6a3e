#pragma once

namespace install {

// The user chose to leave while the copy ran. It unwinds through the copy, which removes the
// file it was writing, to the install run, which ends with that outcome. Not a std::exception,
// so that no error handler on the way takes it for a failure.
struct UserLeft {};

}  // namespace install

#pragma once

#include <string>

namespace setup {

// The part of a whole command line (as GetCommandLine gives it) after the program's name, by
// Windows' rule for the name: up to the closing quote when it starts with one, else up to the
// first space or tab; the blanks after it go too.
std::string afterProgramName(const std::string& commandLine);

}  // namespace setup

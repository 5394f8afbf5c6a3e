#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace mkpackage {

struct Console {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;
};

// Runs mkpackage with its command-line words (without the program's name). Returns the exit
// status: 0 done, 1 refused or a problem found, 2 a command line that cannot be understood.
int run(const std::vector<std::string>& words, const Console& console);

// Each command's options, as written on the command line; every command also takes --help and -h.
std::map<std::string, std::vector<std::string>> commandOptions();

}  // namespace mkpackage

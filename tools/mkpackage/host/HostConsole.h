#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace mkpackage::host {

// The tool's command-line words in UTF-8, without the program's name: on POSIX `argv` as main()
// received it; Windows reads its command line as the system keeps it, in UTF-16, so that names
// in any language arrive whole, and needs no `argv`.
std::vector<std::string> commandWords(int argc, char** argv);

// Standard output and error, taking UTF-8. A Windows console is given the text as UTF-16, which
// it shows whatever its code page; output sent to a file or a pipe gets the UTF-8 bytes.
struct ConsoleStreams {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;
};
ConsoleStreams consoleStreams();

}  // namespace mkpackage::host

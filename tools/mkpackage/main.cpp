#include "HostConsole.h"
#include "InterruptCleanup.h"
#include "Run.h"

namespace {

int runTool(const std::vector<std::string>& words)
{
    // A build interrupted while it writes must not leave its temporary files behind.
    mkpackage::interrupt::removeFilesOnInterrupt();
    const auto streams = mkpackage::host::consoleStreams();
    const mkpackage::Console console{streams.out, streams.err, streams.errIsTerminal};
    const int status = mkpackage::run(words, console);
    streams.out.flush();
    return status;
}

}  // namespace

#ifdef _WIN32
// The wide entry point, so that the C runtime's start-up asks the system nothing in 8-bit form;
// the words come from the system's UTF-16 command line.
int wmain()
{
    return runTool(mkpackage::host::commandWords(0, nullptr));
}
#else
int main(int argc, char** argv)
{
    return runTool(mkpackage::host::commandWords(argc, argv));
}
#endif

#include "HostConsole.h"
#include "InterruptCleanup.h"
#include "Run.h"

int main(int argc, char** argv)
{
    // A build interrupted while it writes must not leave its temporary files behind.
    mkpackage::interrupt::removeFilesOnInterrupt();
    const auto streams = mkpackage::host::consoleStreams();
    const mkpackage::Console console{streams.out, streams.err, streams.errIsTerminal};
    const int status = mkpackage::run(mkpackage::host::commandWords(argc, argv), console);
    streams.out.flush();
    return status;
}

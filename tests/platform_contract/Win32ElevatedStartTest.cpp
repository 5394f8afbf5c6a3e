// The elevated start on Windows itself. Wine runs the "runas" verb as a plain start, so the test
// program starts itself again, and the arguments passed on choose the exit code it ends with.
// The prompt and its refusal need a real Windows with User Account Control; the simulated
// machine's tests show what the program does with them.
#include "ElevatedStart.h"
#include "PlatformContract.h"

#include <string>

namespace {

TEST_F(PlatformContract, AnElevatedStartPassesTheArgumentsAndReturnsTheExitCode)
{
    for (const int code : {0, 7, 259}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(under().machine().runElevated(std::string(ExitWithSwitch) + " " + std::to_string(code)), code);
    }
}

}  // namespace

// Whether the process runs elevated, and the start of this program again with elevation.
#include "platform/win32/Win32MachineScopes.h"

#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

#include <windows.h>
#include <shellapi.h>

namespace platform::win32 {

// The token says whether it is elevated. A system that cannot say (no User Account Control)
// gives every process the user's full rights, which is what elevation means here.
bool Win32MachineScopes::isElevated()
{
    KernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive()))
        return true;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size))
        return true;
    return elevation.TokenIsElevated != 0;
}

// The shell's "runas" verb shows the elevation prompt and starts the program with the
// administrator's full token. The call returns once the process is started (SEE_MASK_NOASYNC:
// this thread has no message loop of the shell's to finish it), with its handle
// (SEE_MASK_NOCLOSEPROCESS) to wait on; a refused prompt fails with ERROR_CANCELLED.
std::optional<int> Win32MachineScopes::runElevated(const std::string& arguments)
{
    const auto program = platform_.programFile();
    if (!program)
        throw Error("The installer cannot find its own program file");
    const WideText file = wide(*program);
    const WideText parameters = wide(arguments);
    SHELLEXECUTEINFOW start{};
    start.cbSize = sizeof start;
    start.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC;
    start.lpVerb = L"runas";
    start.lpFile = file.c_str();
    start.lpParameters = parameters.c_str();
    start.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&start)) {
        const DWORD error = GetLastError();
        if (error == ERROR_CANCELLED)
            return std::nullopt;
        throwSystemError(error);
    }
    if (!start.hProcess)
        throw Error("The installer was started again, but the system gave no way to wait for it");
    const KernelHandle process(start.hProcess);
    DWORD exitCode = 0;
    if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(process.get(), &exitCode))
        throwLastError();
    return static_cast<int>(exitCode);
}

}  // namespace platform::win32

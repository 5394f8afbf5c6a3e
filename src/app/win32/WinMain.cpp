#include "app/Installer.h"
#include "app/Program.h"
#include "app/ProgramName.h"
#include "app/win32/ComApartment.h"
#include "app/win32/CommonControls.h"
#include "app/win32/DllSearchOrder.h"
#include "app/win32/Resources.h"
#include "app/win32/SystemLibraries.h"
#include "platform/win32/SelfRemoval.h"
#include "platform/win32/Win32MachineScopes.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideText.h"
#include "ui/win32/Win32Backend.h"

#include <windows.h>

#include <exception>
#include <string>

// The Windows program. Its command line chooses between the wizard and an unattended run (see
// app/CommandLine.h); the return value is the process's exit code. Every error of a handler is
// shown by the error box inside the message loop; "Yes" to an exit question ends the process
// from inside its handler.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int)
{
    setup::restrictDllSearchOrder();
    setup::preloadSystemLibraries();
    // The whole line as the system keeps it, in UTF-8 like every other text of the program.
    const std::string commandLine = platform::win32::utf8(GetCommandLineW());

    // The uninstaller's copy in the temporary folder, started to remove the uninstaller once it
    // has ended; it shows nothing and needs nothing more of the program.
    if (const auto helped = platform::win32::runAsRemovalHelper(setup::afterProgramName(commandLine)))
        return *helped;

    const setup::ComApartment com;

    try {
        setup::loadCommonControls();
        ui::win32::Win32Backend backend(LoadIconW(instance, MAKEINTRESOURCEW(SETUP_ICON)));
        platform::win32::Win32Platform platform;
        platform::win32::Win32MachineScopes machine(platform);
        // Less the program name by the system's own rule.
        return setup::runProgram(backend, platform, machine, setup::afterProgramName(commandLine));
    } catch (const std::exception& error) {
        // Only start-up itself fails this way, when the system has no common controls or will
        // not make a window: the errors of handlers never leave the message loop.
        MessageBoxW(nullptr, platform::win32::wide(error.what()).c_str(),
                    platform::win32::wide(setup::ApplicationTitle).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return 1;
    }
}

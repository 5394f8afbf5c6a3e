#include "app/Installer.h"
#include "app/Program.h"
#include "app/ProgramName.h"
#include "app/win32/ComApartment.h"
#include "app/win32/CommonControls.h"
#include "app/win32/DllSearchOrder.h"
#include "app/win32/Resources.h"
#include "app/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"
#include "ui/win32/Win32Backend.h"

#include <windows.h>

#include <exception>

// The Windows program. Its command line chooses between the wizard and an unattended run (see
// app/CommandLine.h); the return value is the process's exit code. Every error of a handler is
// shown by the error box inside the message loop; "Yes" to an exit question ends the process
// from inside its handler.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    setup::restrictDllSearchOrder();
    setup::preloadSystemLibraries();

    const setup::ComApartment com;

    try {
        setup::loadCommonControls();
        ui::win32::Win32Backend backend(LoadIconA(instance, MAKEINTRESOURCEA(SETUP_ICON)));
        platform::win32::Win32Platform platform;
        // The whole line as the system keeps it, less the program name by the system's own rule.
        return setup::runProgram(backend, platform, setup::afterProgramName(GetCommandLineA()));
    } catch (const std::exception& error) {
        // Only start-up itself fails this way, when the system has no common controls or will
        // not make a window: the errors of handlers never leave the message loop.
        MessageBoxA(nullptr, error.what(), setup::ApplicationTitle.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return 1;
    }
}

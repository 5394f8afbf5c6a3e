#pragma once

#include "platform/win32/Handles.h"

#include <windows.h>

#include <restartmanager.h>

#include <string>
#include <vector>

namespace platform::win32 {

// One session of the system's Restart Manager about a list of files: which applications hold
// them, closing those, and starting again those that registered for restart. rstrtmgr.dll is
// loaded for the session from the system folder. Every failure of the Restart Manager throws
// Error naming the call and its code, so that the caller can do without it.
class RestartSession {
public:
    explicit RestartSession(const std::vector<std::string>& paths);
    ~RestartSession();
    RestartSession(const RestartSession&) = delete;
    RestartSession& operator=(const RestartSession&) = delete;

    // The names of the applications that hold the files, each once.
    std::vector<std::string> applications();

    // Asks the applications that hold the files to close, without forcing them, and waits.
    void shutdown();

    // Starts again the applications that shutdown closed and that registered for restart, and
    // returns their names.
    std::vector<std::string> restart();

private:
    using StartSession = DWORD(WINAPI*)(DWORD*, DWORD, WCHAR[]);
    using EndSession = DWORD(WINAPI*)(DWORD);
    using RegisterResources = DWORD(WINAPI*)(DWORD, UINT, LPCWSTR[], UINT, RM_UNIQUE_PROCESS[], UINT, LPCWSTR[]);
    using GetList = DWORD(WINAPI*)(DWORD, UINT*, UINT*, RM_PROCESS_INFO[], LPDWORD);
    using Shutdown = DWORD(WINAPI*)(DWORD, ULONG, RM_WRITE_STATUS_CALLBACK);
    using Restart = DWORD(WINAPI*)(DWORD, DWORD, RM_WRITE_STATUS_CALLBACK);

    std::vector<RM_PROCESS_INFO> processes();

    LibraryHandle library_;
    EndSession endSession_ = nullptr;
    GetList getList_ = nullptr;
    Shutdown shutdown_ = nullptr;
    Restart restart_ = nullptr;
    DWORD session_ = 0;
    std::vector<std::string> restartable_;
};

}  // namespace platform::win32

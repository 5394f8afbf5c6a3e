#include "platform/win32/SelfRemoval.h"

#include "platform/AsciiCase.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/SystemString.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace platform::win32 {

// How a program removes its own file, which Windows keeps while the program runs:
// 1. A copy of the program goes into the temporary folder and is opened with
//    FILE_FLAG_DELETE_ON_CLOSE, shared for reading and deleting, through an inheritable handle.
//    The copy is started and inherits that handle, so its file goes when the copy has ended
//    and the last handle closes; nothing of it stays in the temporary folder.
// 2. The copy gets inheritable handles of this process and of an event, as numbers after a
//    switch of its own. It learns the file to remove from the process handle, never from its
//    command line, and removes only a file named "uninstall.exe", then that file's folder if it
//    is empty; never anything else, and nothing recursively. A process that ends with an exit
//    code other than 0 did not finish, so its file stays.
// 3. The copy sets the event once it knows the program's path; this process waits for that
//    (or for the copy's end) before it goes on to exit, so the copy never asks about a process
//    that has gone.
// 4. The copy runs in the temporary folder: a process's current directory cannot be removed.
// 5. A file just released by an ended process may still be held for a moment by the system
//    (a virus scanner, the loader), so the copy tries the deletion a few times.

namespace {

constexpr std::string_view HelperSwitch = "/REMOVE-AFTER-EXIT=";
// The uninstaller's name, kept here as well as in install/InstallFolderNames.h on purpose: the
// platform lies below the installer and cannot see its names, and removes no other program.
constexpr std::string_view RemovableName = "uninstall.exe";

constexpr DWORD HelperStartMilliseconds = 120000;
constexpr int DeleteAttempts = 50;
constexpr DWORD DeleteRetryMilliseconds = 100;

SECURITY_ATTRIBUTES inheritable()
{
    return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

std::string handleText(HANDLE handle)
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(handle));
}

// A fresh name in `folder` holding a copy of `program`.
std::string copyToFreshName(const std::string& program, const std::string& folder)
{
    const std::string stem = folder + "taviro-remove-" + std::to_string(GetCurrentProcessId()) + "-";
    for (unsigned attempt = 0;; ++attempt) {
        const std::string copy = stem + std::to_string(attempt) + ".exe";
        if (CopyFileW(wide(program).c_str(), wide(copy).c_str(), TRUE))
            return copy;
        if (GetLastError() != ERROR_FILE_EXISTS || attempt == 99)
            throwLastError();
    }
}

FileHandle openDeletedOnClose(const std::string& copy)
{
    SECURITY_ATTRIBUTES attributes = inheritable();
    const WideText name = wide(copy);
    FileHandle file(CreateFileW(name.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, &attributes,
                                OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        DeleteFileW(name.c_str());
        throwSystemError(error);
    }
    return file;
}

bool hasRemovableName(const std::string& path)
{
    const auto slash = path.find_last_of("\\/");
    return slash != std::string::npos && lowerAscii(path.substr(slash + 1)) == RemovableName;
}

void deleteWithRetries(const std::string& path)
{
    const WideText name = wide(path);
    for (int attempt = 0; attempt < DeleteAttempts; ++attempt) {
        if (DeleteFileW(name.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)
            return;
        Sleep(DeleteRetryMilliseconds);
    }
}

// A handle's number as handleText wrote it; nothing for anything else.
std::optional<HANDLE> handleFrom(std::string_view text)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uintptr_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uintptr_t>(digit - '0');
    }
    return reinterpret_cast<HANDLE>(value);
}

}  // namespace

void startRemovalHelper(const std::string& program, const std::string& temporaryDirectory)
{
    const std::string copy = copyToFreshName(program, temporaryDirectory);
    const FileHandle deletedOnClose = openDeletedOnClose(copy);

    KernelHandle self;
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), self.receive(),
                         SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, TRUE, 0))
        throwLastError();
    SECURITY_ATTRIBUTES attributes = inheritable();
    const KernelHandle ready(CreateEventW(&attributes, TRUE, FALSE, nullptr));
    if (!ready)
        throwLastError();

    const std::string commandLine =
        "\"" + copy + "\" " + std::string(HelperSwitch) + handleText(self.get()) + ":" + handleText(ready.get());
    WideText wideCommandLine = wide(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(wide(copy).c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        wide(temporaryDirectory).c_str(), &startup, &started))
        throwLastError();
    const KernelHandle helper(started.hProcess);
    const KernelHandle helperThread(started.hThread);

    const HANDLE waitFor[] = {ready.get(), helper.get()};
    WaitForMultipleObjects(2, waitFor, FALSE, HelperStartMilliseconds);
}

std::optional<int> runAsRemovalHelper(const std::string& arguments)
{
    if (std::string_view(arguments).substr(0, HelperSwitch.size()) != HelperSwitch)
        return std::nullopt;
    const std::string_view handles = std::string_view(arguments).substr(HelperSwitch.size());
    const auto colon = handles.find(':');
    const auto processHandle = handleFrom(handles.substr(0, colon));
    const auto eventHandle = colon == std::string_view::npos ? std::nullopt : handleFrom(handles.substr(colon + 1));
    if (!processHandle || !eventHandle)
        return 1;
    const KernelHandle process(*processHandle);
    const KernelHandle ready(*eventHandle);

    wchar_t image[MAX_PATH];
    DWORD length = MAX_PATH;
    const bool known = QueryFullProcessImageNameW(process.get(), 0, image, &length);
    SetEvent(ready.get());
    if (!known)
        return 1;
    std::string program = utf8(image, length);

    WaitForSingleObject(process.get(), INFINITE);
    // A run that did not end with 0 keeps its uninstaller, to be started again.
    DWORD exitCode = 1;
    if (!GetExitCodeProcess(process.get(), &exitCode) || exitCode != 0)
        return 1;
    // A program started by its short name ("UNINST~1.EXE") is known by that name.
    if (const auto longName = systemString(
            [&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(wide(program).c_str(), buffer, size); }))
        program = *longName;
    if (!hasRemovableName(program))
        return 1;
    deleteWithRetries(program);
    RemoveDirectoryW(wide(program.substr(0, program.find_last_of("\\/"))).c_str());
    return 0;
}

}  // namespace platform::win32

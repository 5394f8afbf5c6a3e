// Replacing a file whole: one rename by the file system, so the target is old or new, never cut.
#include "platform/win32/Win32Platform.h"

#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

#include <windows.h>

namespace platform::win32 {

namespace {

// Another program that holds the target open (a virus scanner that has just looked at it, an
// indexer) usually lets go within a second; a program that keeps running does not.
constexpr int SharingAttempts = 5;
constexpr DWORD PauseBetweenAttemptsMs = 200;

}  // namespace

// Without MOVEFILE_COPY_ALLOWED a move between volumes fails (ERROR_NOT_SAME_DEVICE) rather than
// becoming a copy that could be cut off. MOVEFILE_WRITE_THROUGH is left out: it only waits for a
// move done as a copy, which this one never is.
void Win32Platform::replaceFile(const std::string& source, const std::string& target)
{
    const WideText from = widePath(source);
    const WideText to = widePath(target);
    // Windows refuses to replace a read-only file and Wine replaces it; looked at first, the
    // attribute gives the same answer on both.
    const DWORD existing = GetFileAttributesW(to.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_READONLY) != 0)
        throwSystemError(ERROR_ACCESS_DENIED);
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
            return;
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION || attempt == SharingAttempts)
            throwSystemError(error);
        Sleep(PauseBetweenAttemptsMs);
    }
}

}  // namespace platform::win32

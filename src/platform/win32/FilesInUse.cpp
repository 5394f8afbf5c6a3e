// Files that other processes hold, found by opening them as the install would, and named by the
// Restart Manager where the system has a working one.
#include "platform/win32/Win32Platform.h"

#include "platform/Error.h"
#include "platform/win32/Handles.h"
#include "platform/win32/RestartSession.h"
#include "platform/win32/WideText.h"

#include <windows.h>

namespace platform::win32 {

namespace {

// Whether another process holds the file so that it can be neither written nor moved over: a
// running program's image and DLLs, or a file opened without sharing writes or deletion. The
// file is opened as the install would need it and closed again untouched.
bool heldByAnother(const std::string& path)
{
    const FileHandle file(CreateFileW(widePath(path).c_str(), GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    return !file && GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

// The sharing violation alone tells which files are held; the Restart Manager, asked only then,
// adds who holds them. A system without one, or one that fails, leaves the names unknown, and the
// files are all that can be shown; so does Wine's, whose calls are stubs that report success and
// find nobody.
FilesInUse Win32Platform::filesInUse(const std::vector<std::string>& paths)
{
    FilesInUse inUse;
    for (const std::string& path : paths) {
        if (heldByAnother(path))
            inUse.files.push_back(path);
    }
    if (inUse.files.empty())
        return inUse;
    try {
        inUse.applications = RestartSession(inUse.files).applications();
    } catch (const Error&) {
        inUse.applications.clear();
    }
    return inUse;
}

void Win32Platform::closeApplications(const std::vector<std::string>& paths)
{
    restartSession_ = std::make_unique<RestartSession>(paths);
    restartSession_->shutdown();
}

std::vector<std::string> Win32Platform::restartApplications()
{
    if (!restartSession_)
        return {};
    const auto session = std::move(restartSession_);
    return session->restart();
}

}  // namespace platform::win32

#include "HostFiles.h"

#include "WindowsErrors.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace mkpackage::host {

namespace {

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

int systemCall(BOOL succeeded)
{
    return succeeded ? 0 : lastErrno();
}

}  // namespace

int renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return systemCall(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int hardLink(const std::filesystem::path& existing, const std::filesystem::path& link)
{
    return systemCall(CreateHardLinkW(link.c_str(), existing.c_str(), nullptr));
}

// DeleteFileW removes a link itself, never what it names.
int removeFile(const std::filesystem::path& path)
{
    return systemCall(DeleteFileW(path.c_str()));
}

// A running build holds each of its temporaries open without sharing for as long as it writes
// them, so only a leftover can be opened here.
bool isAbandoned(const std::filesystem::path& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information{};
    const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    const bool abandoned =
        GetFileInformationByHandle(file, &information) && (information.dwFileAttributes & notPlain) == 0;
    CloseHandle(file);
    return abandoned;
}

void NewFileHandle::close()
{
    if (isOpen())
        CloseHandle(handleOf(std::exchange(handle_, Closed)));
}

// CREATE_NEW fails on any name that is taken; FILE_FLAG_OPEN_REPARSE_POINT makes a link planted
// there count as taken rather than have its target made.
int NewFileHandle::create(const std::filesystem::path& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastErrno();
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return 0;
}

int NewFileHandle::write(const char* data, std::size_t size)
{
    while (size > 0) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handleOf(handle_), data, wanted, &written, nullptr))
            return lastErrno();
        if (written == 0)
            return ENOSPC;
        data += written;
        size -= written;
    }
    return 0;
}

int NewFileHandle::finish()
{
    const HANDLE file = handleOf(std::exchange(handle_, Closed));
    const int flushError = systemCall(FlushFileBuffers(file));
    const int closeError = systemCall(CloseHandle(file));
    return flushError != 0 ? flushError : closeError;
}

}  // namespace mkpackage::host

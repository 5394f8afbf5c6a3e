#include "platform/win32/Win32File.h"

#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// ReadFile and WriteFile move at most a DWORD's worth of bytes per call.
DWORD chunkOf(std::size_t remaining)
{
    return remaining > MAXDWORD ? MAXDWORD : static_cast<DWORD>(remaining);
}

// How Windows reports a full medium to WriteFile:
// 1. ERROR_DISK_FULL when the volume has no free clusters left;
// 2. ERROR_HANDLE_DISK_FULL when a quota or the file system's own limit stops the write.
// Either way the program reports it as a write that fell short, not as a failure.
bool isDiskFull(DWORD error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

class Win32File final : public WritableFile {
public:
    explicit Win32File(FileHandle handle) : handle_(std::move(handle)) {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        std::size_t done = 0;
        while (done < size) {
            DWORD moved = 0;
            if (!ReadFile(handle_.get(), buffer + done, chunkOf(size - done), &moved, nullptr))
                throwLastError();
            if (moved == 0)
                break;
            done += moved;
        }
        return done;
    }

    std::size_t write(const char* data, std::size_t size) override
    {
        std::size_t done = 0;
        while (done < size) {
            DWORD moved = 0;
            const BOOL written = WriteFile(handle_.get(), data + done, chunkOf(size - done), &moved, nullptr);
            done += moved;
            if (!written) {
                const DWORD error = GetLastError();
                if (isDiskFull(error))
                    break;
                throwSystemError(error);
            }
            if (moved == 0)
                break;
        }
        return done;
    }

    std::uint64_t size() override
    {
        LARGE_INTEGER length;
        if (!GetFileSizeEx(handle_.get(), &length))
            throwLastError();
        return static_cast<std::uint64_t>(length.QuadPart);
    }

    // The file pointer may be set past the end, where reads find nothing; the move is kept
    // within the file so that its length says how far the reading went.
    std::uint64_t skip(std::uint64_t bytes) override
    {
        LARGE_INTEGER position;
        LARGE_INTEGER none{};
        if (!SetFilePointerEx(handle_.get(), none, &position, FILE_CURRENT))
            throwLastError();
        const std::uint64_t length = size();
        const auto at = static_cast<std::uint64_t>(position.QuadPart);
        const std::uint64_t moved = at < length ? std::min(bytes, length - at) : 0;
        LARGE_INTEGER distance;
        distance.QuadPart = static_cast<LONGLONG>(moved);
        if (!SetFilePointerEx(handle_.get(), distance, nullptr, FILE_CURRENT))
            throwLastError();
        return moved;
    }

    void close() override
    {
        if (!CloseHandle(handle_.release()))
            throwLastError();
    }

    FileIdentity identity() override { return identityOf(handle_.get()); }

private:
    FileHandle handle_;
};

}  // namespace

std::unique_ptr<WritableFile> openFile(const std::string& path, DWORD access, DWORD disposition)
{
    FileHandle handle(CreateFileW(widePath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle)
        throwLastError();
    // A name such as a pipe's opens something that reads forever or blocks; only disk files
    // are what the program means by a file.
    if (GetFileType(handle.get()) != FILE_TYPE_DISK)
        throwSystemError(ERROR_ACCESS_DENIED);
    return std::make_unique<Win32File>(std::move(handle));
}

FileIdentity identityOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        throwLastError();
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

}  // namespace platform::win32

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace mkpackage::host {

// The file calls that put a package's files in place. Each returns 0 or the failure as an errno
// number; the Windows side maps its system errors onto the same numbers, so that the tool
// decides and speaks alike on both systems.

// Renames `from` to `to`, replacing a file there in one step; the rename reaches the disk
// before it returns where the system offers that.
int renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives the file `existing` the second name `link`.
int hardLink(const std::filesystem::path& existing, const std::filesystem::path& link);

// Removes the file `path` (never a folder); 0 or the errno number.
int removeFile(const std::filesystem::path& path);

// Whether `path` is a regular file that no running build holds open, as a temporary left over by
// an interrupted build is; a link planted under such a name is never one.
bool isAbandoned(const std::filesystem::path& path);

// The system's sentence for an errno number: the C library's on both systems, since the Windows
// side speaks in errno numbers too.
inline std::string reasonOf(int error)
{
    return std::strerror(error);
}

// A file made new under a name that nothing had, not even a link, so that nothing is written
// outside its folder; other builds cannot take it for a leftover while it is open.
class NewFileHandle {
public:
    NewFileHandle() = default;
    ~NewFileHandle() { close(); }
    NewFileHandle(const NewFileHandle&) = delete;
    NewFileHandle& operator=(const NewFileHandle&) = delete;

    // Makes the file; EEXIST when the name is taken.
    int create(const std::filesystem::path& path);
    bool isOpen() const { return handle_ != Closed; }
    // Writes all of `data`; ENOSPC when the system takes nothing and says no more.
    int write(const char* data, std::size_t size);
    // Puts the bytes on the disk and closes the file.
    int finish();
    // Closes the file as it is, when it is to be removed.
    void close();

private:
    static constexpr std::intptr_t Closed = -1;
    std::intptr_t handle_ = Closed;  // a descriptor on POSIX, a HANDLE on Windows
};

}  // namespace mkpackage::host

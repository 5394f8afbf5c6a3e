/*
 * Carries out the file calls with POSIX system calls and hands their failures back as errno
 * numbers. A new file goes through create, write and finish, or close when it is given up; its
 * lock, held until the descriptor closes, is what the leftover test looks for.
 */
#include "HostFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace mkpackage::host {

namespace {

int systemCall(int result)
{
    return result == 0 ? 0 : errno;
}

int descriptorOf(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

}  // namespace

int renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return systemCall(::rename(from.c_str(), to.c_str()));
}

int hardLink(const std::filesystem::path& existing, const std::filesystem::path& link)
{
    return systemCall(::link(existing.c_str(), link.c_str()));
}

int removeFile(const std::filesystem::path& path)
{
    return systemCall(::unlink(path.c_str()));
}

// A running build holds a lock on each of its temporaries for as long as it writes them.
bool isAbandoned(const std::filesystem::path& path)
{
    // O_NOFOLLOW makes a link fail to open, and O_NONBLOCK keeps a FIFO without a writer from
    // blocking the call.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    // LOCK_NB gives up at once when a build holds the lock; a lock won here ends with the close
    // below.
    const bool abandoned =
        ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return abandoned;
}

void NewFileHandle::close()
{
    // The handle is marked closed first, so a second call or the destructor does nothing.
    if (isOpen())
        ::close(descriptorOf(std::exchange(handle_, Closed)));
}

int NewFileHandle::create(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return errno;
    handle_ = descriptor;
    // A file system without locks only loses the protection against a later build taking the
    // file for a leftover.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    return 0;
}

int NewFileHandle::write(const char* data, std::size_t size)
{
    while (size > 0) {
        // The system may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t count = ::write(descriptorOf(handle_), data, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? errno : ENOSPC;
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return 0;
}

int NewFileHandle::finish()
{
    const int descriptor = descriptorOf(std::exchange(handle_, Closed));
    // The file is closed even when the sync fails, and the sync's error is reported first.
    const int syncError = ::fsync(descriptor) == 0 ? 0 : errno;
    const int closeError = ::close(descriptor) == 0 ? 0 : errno;
    return syncError != 0 ? syncError : closeError;
}

}  // namespace mkpackage::host

/*
 * Reads and writes a host file through a descriptor that the object owns until close or
 * destruction. A write asks the drive's allowance how much may go out, tries to pass over zeros at
 * the end of the file, otherwise writes the bytes, and charges what was taken. A short count tells
 * the caller that the file has ended, or that the disk or allowance is full.
 */
#include "platform/sim/SimFile.h"

#include "platform/sim/HostErrors.h"
#include "platform/sim/HostIdentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace platform::sim {

SimFile::SimFile(int descriptor, std::shared_ptr<WriteAllowance> allowance)
    : descriptor_(descriptor), allowance_(std::move(allowance))
{
}

SimFile::~SimFile()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t SimFile::read(char* buffer, std::size_t size)
{
    // The host may return fewer bytes than asked before the end, so only a count below `size`
    // means the end.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(descriptor_, buffer + done, size - done);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwHostError();
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

bool SimFile::skippedZeros(const char* data, std::size_t size)
{
    if (size == 0 || std::any_of(data, data + size, [](char byte) { return byte != 0; }))
        return false;
    struct stat status {};
    const off_t offset = lseek(descriptor_, 0, SEEK_CUR);
    // Zeros over existing bytes must really be stored. At offset 100 of a 100-byte file, 50 zeros
    // make length and position 150.
    if (offset < 0 || fstat(descriptor_, &status) != 0 || offset < status.st_size)
        return false;
    const off_t end = offset + static_cast<off_t>(size);
    if (ftruncate(descriptor_, end) != 0 || lseek(descriptor_, end, SEEK_SET) != end)
        throwHostError();
    return true;
}

std::size_t SimFile::write(const char* data, std::size_t size)
{
    const std::size_t allowed = allowance_->grant(size);
    if (skippedZeros(data, allowed)) {
        allowance_->spend(allowed);
        return allowed;
    }
    std::size_t done = 0;
    while (done < allowed) {
        const ssize_t count = ::write(descriptor_, data + done, allowed - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count == 0 || errno == ENOSPC || errno == EDQUOT) {
            // A full disk is a short count, as the platform's File promises.
            break;
        } else {
            // Bytes written before the failure stay in the file, so they are charged before
            // throwing.
            allowance_->spend(done);
            throwHostError();
        }
    }
    allowance_->spend(done);
    return done;
}

std::uint64_t SimFile::skip(std::uint64_t bytes)
{
    const off_t position = lseek(descriptor_, 0, SEEK_CUR);
    if (position < 0)
        throwHostError();
    const std::uint64_t length = size();
    const auto at = static_cast<std::uint64_t>(position);
    // At 80 of 100 bytes, a skip of 50 moves 20; past the end it moves 0, as the unsigned
    // subtraction would wrap.
    const std::uint64_t moved = at < length ? std::min(bytes, length - at) : 0;
    if (lseek(descriptor_, static_cast<off_t>(at + moved), SEEK_SET) < 0)
        throwHostError();
    return moved;
}

std::uint64_t SimFile::size()
{
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
        throwHostError();
    }
    return static_cast<std::uint64_t>(status.st_size);
}

void SimFile::close()
{
    // Cleared whether or not closing succeeds, so the destructor cannot close a number that the
    // host may have reused.
    if (::close(std::exchange(descriptor_, -1)) != 0) {
        throwHostError();
    }
}

FileIdentity SimFile::identity()
{
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
        throwHostError();
    }
    return hostIdentity(status);
}

}  // namespace platform::sim

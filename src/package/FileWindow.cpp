/*
 * Confines reads and skips of an open file to a set number of bytes, with left_ counting down what
 * remains.
 */
#include "package/FileWindow.h"

#include "platform/Error.h"

#include <algorithm>

namespace package {

FileWindow::FileWindow(std::unique_ptr<platform::File> file, std::uint64_t length)
    : file_(std::move(file)), length_(length), left_(length)
{
}

std::size_t FileWindow::read(char* buffer, std::size_t size)
{
    // Compared in 64 bits, so a long window is not cut short where size_t is narrower; the result
    // never exceeds size.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_));
    const std::size_t got = file_->read(buffer, wanted);
    left_ -= got;
    return got;
}

std::uint64_t FileWindow::skip(std::uint64_t bytes)
{
    const std::uint64_t moved = file_->skip(std::min(bytes, left_));
    left_ -= moved;
    return moved;
}

std::size_t FileWindow::write(const char*, std::size_t)
{
    throw platform::IoError(platform::WindowsError::AccessDenied);
}

void FileWindow::close()
{
    file_->close();
}

}  // namespace package

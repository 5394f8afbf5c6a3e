#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <memory>

namespace package {

// A read-only view of `length` bytes of an open file, from where its reading stands: the
// data of a package carried inside a larger file reads as if it were a file of its own, ending
// where the package's data ends.
class FileWindow : public platform::ReadableFile {
public:
    FileWindow(std::unique_ptr<platform::ReadableFile> file, std::uint64_t length);

    std::size_t read(char* buffer, std::size_t size) override;
    // Always refused with "File access denied": the window is for reading only.
    void close() override;
    std::uint64_t size() override { return length_; }
    std::uint64_t skip(std::uint64_t bytes) override;
    // The file that holds the window: what must not be written over while it is read.
    platform::FileIdentity identity() override { return file_->identity(); }

private:
    std::unique_ptr<platform::ReadableFile> file_;
    std::uint64_t length_;
    std::uint64_t left_;
};

}  // namespace package

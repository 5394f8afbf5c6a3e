#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

namespace mkpackage {

// A nameless temporary file that the system removes when it is closed, even when mkpackage is
// killed: a place for bytes whose length must be known before they are written where they go.
class ScratchFile {
public:
    using Sink = std::function<void(const char*, std::size_t)>;

    // Throws Refusal when the system gives no temporary file.
    ScratchFile();

    // Appends what it is given; throws Refusal when the bytes cannot be written.
    Sink writer();
    std::uint64_t length() const { return length_; }
    // Hands every byte written, in order, to `out`; throws Refusal when they cannot be read back.
    void copyTo(const Sink& out);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::uint64_t length_ = 0;
};

}  // namespace mkpackage

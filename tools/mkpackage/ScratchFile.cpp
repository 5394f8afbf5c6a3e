/*
 * Holds bytes in a temporary file until their length is known: writer() appends and counts them,
 * then copyTo() rewinds and hands them on in chunks of up to ChunkBytes.
 */
#include "ScratchFile.h"

#include "Refusal.h"
#include "ScratchStorage.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace mkpackage {

namespace {

constexpr std::size_t ChunkBytes = 1024 * 1024;

Refusal scratchFailed(const char* what)
{
    return Refusal(std::string("the temporary file for the compressed data cannot be ") + what + " (" +
                   std::strerror(errno) + ").");
}

}  // namespace

ScratchFile::ScratchFile() : file_(host::openScratchStorage(), &std::fclose)
{
    if (!file_)
        throw scratchFailed("made");
}

ScratchFile::Sink ScratchFile::writer()
{
    // Captures this, so the ScratchFile must neither move nor go away while the sink is in use.
    return [this](const char* data, std::size_t size) {
        if (std::fwrite(data, 1, size, file_.get()) != size)
            throw scratchFailed("written");
        length_ += size;
    };
}

void ScratchFile::copyTo(const Sink& out)
{
    // C requires a flush or a reposition between writing and reading the same stream.
    if (std::fflush(file_.get()) != 0 || std::fseek(file_.get(), 0, SEEK_SET) != 0)
        throw scratchFailed("read back");
    std::vector<char> chunk(ChunkBytes);
    std::uint64_t left = length_;
    while (left > 0) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file_.get());
        // Bytes are still owed here, so an early end of file is a failure just like a read error.
        if (got == 0)
            throw scratchFailed("read back");
        out(chunk.data(), got);
        left -= got;
    }
}

}  // namespace mkpackage

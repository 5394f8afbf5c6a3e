#pragma once

#include <cstdint>
#include <optional>

namespace package {

class ForwardReader;

// Where a Windows program's file ends by its own headers, and where a signature sits.
struct ProgramImage {
    // The end of the last section's raw data (or of the headers, without sections), or of the
    // COFF symbol and string tables when they lie after it: the first byte that the program
    // itself does not need.
    std::uint64_t imageEnd = 0;

    // The certificate table that signing appends, as the header's security entry records it:
    // a file offset and a length.
    struct Certificates {
        std::uint64_t offset;
        std::uint64_t length;
        // Where in the file the header's entry for them (offset and length, 8 bytes) lies.
        std::uint64_t entryAt;
    };
    std::optional<Certificates> certificates;
};

// Reads the DOS, file, optional and section headers from the start of a file, which `reader`
// stands at, and the string table's length when the file header records a symbol table; leaves
// the reader no further than imageEnd. Throws DamagedSetup when they are missing, cut short or
// do not describe a 32- or 64-bit Windows program.
ProgramImage readProgramImage(ForwardReader& reader);

}  // namespace package

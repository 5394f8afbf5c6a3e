#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <optional>
#include <string>

namespace package {

// The package that a single-file setup carries inside its own program file.
struct EmbeddedPackage {
    std::string programFile;
    // Where the program proper ends and the package header starts.
    std::uint64_t programEnd = 0;
    // In a signed file, where the header's entry for the certificate table lies.
    std::optional<std::uint64_t> certificateEntryAt;
    std::string configText;
    std::uint64_t dataOffset = 0;
    // The length of installdat.dat as it lies in the file, compressed or not.
    std::uint64_t dataLength = 0;
    bool compressed = false;
};

// A single-file setup is the program, then its package: the package header (PackageHeader.h),
// config.txt and installdat.dat, back to back from the end of the program's last section. A
// signature, when the file is signed, follows the package (after at most 7 bytes that align it)
// and is recorded in the program's headers, so the package is found by the headers and the
// header's lengths alone, never by searching.
//
// Reads the program file at `path`: its package, or nothing when it carries none (a program
// whose last section ends the file, or the signature, and what follows is not a package).
// Throws DamagedSetup when the file does not hold together, the platform's IoError when it
// cannot be read.
std::optional<EmbeddedPackage> readEmbeddedPackage(platform::Platform& platform, const std::string& path);

// The package that the running program carries, as above; nothing when the platform reports no
// program file or the program carries none.
std::optional<EmbeddedPackage> readOwnPackage(platform::Platform& platform);

}  // namespace package

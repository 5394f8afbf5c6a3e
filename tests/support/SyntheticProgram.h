#pragma once

#include <cstdint>
#include <string>

// Small made-up Windows program files, built byte by byte from the format's documentation, for
// tests of how a setup finds the package it carries.
namespace synthetic {

inline void put(std::string& image, std::size_t at, std::uint64_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i, value >>= 8)
        image[at + i] = static_cast<char>(value & 0xff);
}

constexpr std::size_t NewHeaderAt = 0x80;
constexpr std::size_t OptionalHeaderAt = NewHeaderAt + 24;

inline std::size_t securityEntryAt(bool wide)
{
    return OptionalHeaderAt + (wide ? 112 : 96) + 4 * 8;
}

// A 32-bit (or, `wide`, 64-bit) program of two sections whose raw data ends at 0x600. The
// section that ends last comes first in the table, as the end is what counts, not the order.
inline std::string program(bool wide = true)
{
    const std::size_t optionalBytes = wide ? 240 : 224;
    std::string image(0x600, '\x90');
    image.replace(0, NewHeaderAt, NewHeaderAt, '\0');
    image.replace(0, 2, "MZ");
    put(image, 0x3c, NewHeaderAt, 4);
    image.replace(NewHeaderAt, 4, std::string("PE\0\0", 4));
    image.replace(NewHeaderAt + 4, 20 + optionalBytes + 2 * 40, 20 + optionalBytes + 2 * 40, '\0');
    put(image, NewHeaderAt + 4, wide ? 0x8664 : 0x14c, 2);
    put(image, NewHeaderAt + 6, 2, 2);
    put(image, NewHeaderAt + 20, optionalBytes, 2);
    put(image, OptionalHeaderAt, wide ? 0x20b : 0x10b, 2);
    put(image, OptionalHeaderAt + 60, 0x200, 4);
    put(image, OptionalHeaderAt + (wide ? 108 : 92), 16, 4);
    const std::size_t sections = OptionalHeaderAt + optionalBytes;
    put(image, sections + 16, 0x200, 4);  // second on disk, last in the file
    put(image, sections + 20, 0x400, 4);
    put(image, sections + 40 + 16, 0x200, 4);
    put(image, sections + 40 + 20, 0x200, 4);
    return image;
}

// `image` followed by the COFF string table that the linker keeps, even in a stripped program,
// for section names longer than eight characters; the file header points at it through an
// empty symbol table.
inline std::string withStringTable(std::string image)
{
    const std::string names = std::string(".gnu_debuglink") + '\0';
    put(image, NewHeaderAt + 12, image.size(), 4);
    std::string table(4, '\0');
    put(table, 0, table.size() + names.size(), 4);
    return image + table + names;
}

inline std::string packageHeader(std::uint32_t version, std::uint32_t configLength, std::uint64_t dataLength)
{
    std::string header = "TAVIROPK" + std::string(16, '\0');
    put(header, 8, version, 4);
    put(header, 12, configLength, 4);
    put(header, 16, dataLength, 8);
    return header;
}

// `image` followed by a package of format version 1.
inline std::string withPackage(std::string image, const std::string& config, const std::string& data)
{
    return image + packageHeader(1, static_cast<std::uint32_t>(config.size()), data.size()) + config + data;
}

// `image` as signing leaves it: padded to a multiple of 8 bytes, then a certificate table that
// the header's security entry records.
inline std::string signedWith(std::string image, bool wide = true, const std::string& certificate = "CERTIFICATE-TABLE")
{
    image.append((8 - image.size() % 8) % 8, '\0');
    put(image, securityEntryAt(wide), image.size(), 4);
    put(image, securityEntryAt(wide) + 4, certificate.size(), 4);
    return image + certificate;
}

}  // namespace synthetic

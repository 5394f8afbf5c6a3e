/*
 * Walks a Windows program's headers in file order and works out where the program's own bytes end.
 * Each header gives the size or place of the next: the DOS header points to the file header, which
 * sizes the optional header and the section table. The end is the furthest of the headers, the
 * sections' raw data and the string table. All steps share one reader and go only forward, so
 * their order matters, and whatever does not fit ends in DamagedSetup.
 */
#include "package/ProgramImage.h"

#include "package/DamagedSetup.h"
#include "package/ForwardReader.h"
#include "package/LittleEndian.h"

#include <algorithm>

namespace package {

namespace {

// Offsets and sizes of the headers, from the format's documentation.
constexpr std::size_t DosHeaderBytes = 64;
constexpr std::size_t NewHeaderPointer = 0x3c;
constexpr std::size_t FileHeaderBytes = 24;  // "PE\0\0" and the COFF file header
// This offset and the next ones in the file header count from the signature, so they are 4 more
// than in the COFF header alone.
constexpr std::size_t SectionCountAt = 6;
constexpr std::size_t SymbolTablePointerAt = 12;
constexpr std::size_t SymbolCountAt = 16;
constexpr std::size_t SymbolBytes = 18;
constexpr std::size_t OptionalHeaderSizeAt = 20;
constexpr std::size_t SectionHeaderBytes = 40;
constexpr std::size_t RawSizeAt = 16;
constexpr std::size_t RawPointerAt = 20;
constexpr std::size_t SizeOfHeadersAt = 60;
constexpr std::size_t SecurityDirectory = 4;

// The 64-bit header has wider fields, so its directory count and directories lie 16 bytes further
// on than in the 32-bit one.
struct OptionalHeaderShape {
    std::uint16_t magic;
    std::size_t directoryCountAt;
    std::size_t directoriesAt;
};
constexpr OptionalHeaderShape Shapes[] = {{0x10b, 92, 96}, {0x20b, 108, 112}};

std::string readExactly(ForwardReader& reader, std::size_t count, const char* what)
{
    // A short read is refused here, so callers may index anywhere within `count` bytes without
    // checking again.
    std::string bytes = reader.read(count);
    if (bytes.size() < count)
        throw DamagedSetup(std::string("the file ends inside the program's ") + what);
    return bytes;
}

const OptionalHeaderShape& shapeOf(const std::string& optionalHeader)
{
    if (optionalHeader.size() >= 2) {
        const auto magic = littleEndian(optionalHeader, 0, 2);
        for (const auto& shape : Shapes)
            if (shape.magic == magic && optionalHeader.size() >= shape.directoriesAt)
                return shape;
    }
    throw DamagedSetup("the program's optional header is neither a 32- nor a 64-bit one");
}

std::optional<ProgramImage::Certificates> certificatesOf(const std::string& optionalHeader,
                                                         std::uint64_t optionalHeaderAt)
{
    const OptionalHeaderShape& shape = shapeOf(optionalHeader);
    // Each directory entry takes 8 bytes, so the security entry lies at 96 + 32 = 128 in a 32-bit
    // header and at 112 + 32 = 144 in a 64-bit one.
    const std::size_t entryAt = shape.directoriesAt + SecurityDirectory * 8;
    // Index 4 exists only when at least 5 directories are counted. The count itself can be read
    // because shapeOf accepts no header that ends before its directories.
    if (littleEndian(optionalHeader, shape.directoryCountAt, 4) <= SecurityDirectory ||
        optionalHeader.size() < entryAt + 8)
        return std::nullopt;
    const std::uint64_t length = littleEndian(optionalHeader, entryAt + 4, 4);
    if (length == 0)
        return std::nullopt;
    return ProgramImage::Certificates{littleEndian(optionalHeader, entryAt, 4), length, optionalHeaderAt + entryAt};
}

// The end of the COFF symbol table and of the string table right after it, or 0 when the file
// header records none. The linker keeps them, even in a stripped program, for section names
// longer than eight characters; the string table starts with its own length.
std::uint64_t symbolsEnd(ForwardReader& reader, const std::string& fileHeader)
{
    const std::uint64_t symbols = littleEndian(fileHeader, SymbolTablePointerAt, 4);
    if (symbols == 0)
        return 0;
    // The strings follow the symbols directly: 10 symbols at 1000 put them at 1000 + 10 * 18 =
    // 1180.
    const std::uint64_t strings = symbols + littleEndian(fileHeader, SymbolCountAt, 4) * SymbolBytes;
    if (strings < reader.position() || !reader.skipTo(strings))
        throw DamagedSetup("the program's symbol table lies outside the file");
    const std::uint64_t length = littleEndian(readExactly(reader, 4, "string table"), 0, 4);
    // The length includes its own 4 bytes. A smaller one would put the end behind what the reader
    // has already passed.
    if (length < 4)
        throw DamagedSetup("the program's string table is shorter than its own length");
    return strings + length;
}

}  // namespace

ProgramImage readProgramImage(ForwardReader& reader)
{
    const std::string dosHeader = readExactly(reader, DosHeaderBytes, "DOS header");
    if (dosHeader.compare(0, 2, "MZ") != 0)
        throw DamagedSetup("the file does not start as a Windows program does");
    const std::uint64_t newHeader = littleEndian(dosHeader, NewHeaderPointer, 4);
    if (newHeader < DosHeaderBytes || !reader.skipTo(newHeader))
        throw DamagedSetup("the DOS header points outside the file");

    const std::string fileHeader = readExactly(reader, FileHeaderBytes, "file header");
    // The length is given because a plain literal would end at its first NUL and compare as "PE"
    // alone.
    if (fileHeader.compare(0, 4, std::string("PE\0\0", 4)) != 0)
        throw DamagedSetup("the program's file header has no PE signature");
    const auto sections = static_cast<std::size_t>(littleEndian(fileHeader, SectionCountAt, 2));
    const auto optionalBytes = static_cast<std::size_t>(littleEndian(fileHeader, OptionalHeaderSizeAt, 2));

    const std::string optionalHeader = readExactly(reader, optionalBytes, "optional header");
    ProgramImage image;
    image.certificates = certificatesOf(optionalHeader, newHeader + FileHeaderBytes);
    // Must come after certificatesOf, which has refused any optional header too short to hold this
    // field.
    image.imageEnd = littleEndian(optionalHeader, SizeOfHeadersAt, 4);

    const std::string sectionTable = readExactly(reader, sections * SectionHeaderBytes, "section table");
    for (std::size_t at = 0; at < sectionTable.size(); at += SectionHeaderBytes) {
        const std::uint64_t rawSize = littleEndian(sectionTable, at + RawSizeAt, 4);
        // A section without raw data takes no room in the file, so its pointer is not looked at.
        // The others may come in any order, hence the maximum.
        if (rawSize > 0)
            image.imageEnd = std::max(image.imageEnd, littleEndian(sectionTable, at + RawPointerAt, 4) + rawSize);
    }
    // The reader now stands right after the section table, and a caller could not move it forward
    // to an end that lies before that.
    if (image.imageEnd < reader.position())
        throw DamagedSetup("the program's sections end inside its headers");
    image.imageEnd = std::max(image.imageEnd, symbolsEnd(reader, fileHeader));
    return image;
}

}  // namespace package

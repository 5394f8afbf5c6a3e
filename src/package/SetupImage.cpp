/*
 * Finds the package behind a program by lengths alone. The program's headers give its end, the
 * signature or the file's size gives the end of the content, and what lies between must be a
 * marked header, the configuration and the data. Nothing there, or bytes without the mark, means
 * no package; a marked package whose lengths do not fit throws DamagedSetup. The data is not read,
 * only its place and length are returned.
 */
#include "package/SetupImage.h"

#include "config/ConfigList.h"
#include "package/DamagedSetup.h"
#include "package/ForwardReader.h"
#include "package/PackageHeader.h"
#include "package/ProgramImage.h"

#include <algorithm>

namespace package {

namespace {

// Signing pads the file to a multiple of 8 bytes before it appends the certificate table.
constexpr std::uint64_t SignaturePadding = 8;

// Where the program's file stops being program and package: the certificate table, or the end.
std::uint64_t contentEnd(const ProgramImage& image, std::uint64_t fileSize)
{
    if (!image.certificates)
        return fileSize;
    const auto& certificates = *image.certificates;
    // The first test keeps the subtraction in the second from going below zero.
    if (certificates.offset > fileSize || certificates.length > fileSize - certificates.offset)
        throw DamagedSetup("the signature runs past the end of the file");
    // A signature may begin exactly at the program's end, which is a signed program without a
    // package.
    if (certificates.offset < image.imageEnd)
        throw DamagedSetup("the signature begins inside the program");
    return certificates.offset;
}

void checkLengths(const PackageHeader& header, std::uint64_t packageStart, std::uint64_t end, bool signedFile)
{
    if (header.version != PackageHeader::StoredVersion && header.version != PackageHeader::CompressedVersion)
        throw DamagedSetup("the package has format version " + std::to_string(header.version) + ", not " +
                           std::to_string(PackageHeader::StoredVersion) + " or " +
                           std::to_string(PackageHeader::CompressedVersion));
    if (header.configLength > config::ConfigList::MaxFileBytes)
        throw DamagedSetup("the package's config.txt is said to be " + std::to_string(header.configLength) +
                           " bytes, more than a configuration can be");
    // Cannot go below zero, since the caller has already read a whole package header before `end`.
    const std::uint64_t room = end - packageStart - PackageHeader::Bytes;
    // Taking the lengths off one at a time avoids a sum of two lengths from the file, which could
    // wrap around and seem to fit.
    if (header.configLength > room || header.dataLength > room - header.configLength)
        throw DamagedSetup("the package's lengths reach " +
                           std::to_string(header.configLength + header.dataLength - room) +
                           " bytes past the end of the file");
    const std::uint64_t left = room - header.configLength - header.dataLength;
    // With 1000 bytes of room, 100 of configuration and 895 of data, 5 are left: accepted as
    // padding in a signed file, refused in an unsigned one, where none may be left.
    if (left >= (signedFile ? SignaturePadding : 1))
        throw DamagedSetup("the package's lengths leave " + std::to_string(left) + " bytes unaccounted for");
}

}  // namespace

std::optional<EmbeddedPackage> readEmbeddedPackage(platform::Platform& platform, const std::string& path)
{
    const auto file = platform.openForReading(path);
    const std::uint64_t fileSize = file->size();
    ForwardReader reader(*file);
    const ProgramImage image = readProgramImage(reader);
    if (image.imageEnd > fileSize)
        throw DamagedSetup("the file ends inside the program's sections");
    const std::uint64_t end = contentEnd(image, fileSize);
    if (end == image.imageEnd)
        return std::nullopt;

    reader.skipTo(image.imageEnd);
    // Stops at `end`, so that bytes of the certificate table are never taken for part of a package
    // header.
    const std::string headerBytes =
        reader.read(static_cast<std::size_t>(std::min<std::uint64_t>(end - image.imageEnd, PackageHeader::Bytes)));
    // Tested before the size, so that a few foreign bytes, such as the padding of a signed
    // program, mean no package rather than a damaged one.
    if (!PackageHeader::marked(headerBytes))
        return std::nullopt;
    if (headerBytes.size() < PackageHeader::Bytes)
        throw DamagedSetup("the file ends inside the package header");
    const PackageHeader header = PackageHeader::decode(headerBytes);
    checkLengths(header, image.imageEnd, end, image.certificates.has_value());

    // The configuration must be read before the position is taken: the reader then stands at the
    // first byte of the data.
    EmbeddedPackage package;
    package.programFile = path;
    package.programEnd = image.imageEnd;
    if (image.certificates)
        package.certificateEntryAt = image.certificates->entryAt;
    package.configText = reader.read(header.configLength);
    package.dataOffset = reader.position();
    package.dataLength = header.dataLength;
    package.compressed = header.version == PackageHeader::CompressedVersion;
    file->close();
    return package;
}

std::optional<EmbeddedPackage> readOwnPackage(platform::Platform& platform)
{
    const auto program = platform.programFile();
    if (!program)
        return std::nullopt;
    return readEmbeddedPackage(platform, *program);
}

}  // namespace package

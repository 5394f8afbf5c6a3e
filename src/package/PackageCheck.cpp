#include "package/PackageCheck.h"

#include "package/DamagedSetup.h"
#include "package/DecodedData.h"
#include "package/PackageDescription.h"
#include "package/PackedFiles.h"
#include "platform/Platform.h"

#include <cstdint>

namespace package {

namespace {

const char* const ObtainAgain = ". Please obtain the package again.";

}  // namespace

void checkPackageBeforeCopying(const PackedFiles& files, platform::ReadableFile& data)
{
    // The files' bytes, then the publisher's texts'. Asked only where the package is checked
    // whole: a size line that is no integer fails where the copy meets it.
    const auto needed = [&] { return files.totalBytes() + files.package().carriedTextBytes(); };
    // Compressed data states its decoded length, and mkpackage makes it the package's to the byte.
    if (dynamic_cast<const DecodedData*>(&data) && data.size() != needed())
        throw DamagedSetup("the compressed data decodes to " + std::to_string(data.size()) +
                           " bytes, and the files take " + std::to_string(needed()));
    if (!files.checksums())
        return;
    const std::uint64_t held = data.size();
    if (held < needed())
        throw platform::Error("installdat.dat of " + files.programName() + " is cut short: it holds " +
                              std::to_string(held) + " bytes, and its files take " + std::to_string(needed()) +
                              ObtainAgain);
}

DamagedFile::DamagedFile(const PackedFiles& files, const std::string& fileName, std::string expected, std::string found)
    : platform::Error("The file " + fileName + " of " + files.programName() +
                      " is damaged: its bytes in installdat.dat do not match its SHA-256" + ObtainAgain),
      expected_(std::move(expected)),
      found_(std::move(found))
{
}

}  // namespace package

// The start-up reading of a single-file setup, fed a program file made of the fuzz input: the
// program's headers, the package header after its image and the lengths in it, and compressed
// data after a header of version 2. Whatever the bytes, the reading finds no package, or one
// that lies wholly inside the file where the headers put it, or calls the file damaged; a
// crash, a hang or a read past the end is a finding too.
#include "package/CarriedPackage.h"
#include "package/DamagedSetup.h"
#include "package/FolderPackage.h"
#include "package/PackageHeader.h"
#include "package/SetupImage.h"
#include "platform/sim/SimPlatform.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const ProgramPath = "C:\\setup.exe";

// Drive C of the machine, holding the program file alone.
class Machine {
public:
    Machine()
    {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        root_ = base / ("image-fuzz-" + std::to_string(getpid()));
        fs::create_directories(root_);
    }

    ~Machine() { fs::remove_all(root_); }

    void write(const std::string& program) const
    {
        std::ofstream(root_ / "setup.exe", std::ios::binary | std::ios::trunc) << program;
    }

    platform::sim::SimSettings settings() const
    {
        platform::sim::SimSettings settings;
        settings.drives['C'].hostFolder = root_.string();
        settings.programFile = ProgramPath;
        return settings;
    }

private:
    fs::path root_;
};

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "the package read does not hold: %s\n", what);
        std::abort();
    }
}

std::string readAll(platform::ReadableFile& file)
{
    std::string bytes;
    char buffer[4096];
    for (std::size_t count; (count = file.read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, count);
    return bytes;
}

// Compressed data decodes to as many bytes as it states, or is found damaged on the way, without
// asking for more memory than the bounds allow (the sanitizer's limit would stop it).
void checkDecoded(platform::Platform& platform, const package::CarriedPackage& source)
{
    try {
        const auto data = source.openData(platform);
        require(readAll(*data).size() == data->size(), "the data decodes to the length it states");
    } catch (const package::DamagedSetup&) {
    }
}

// What the reading found against the file's own bytes.
void checkPackage(platform::Platform& platform, const std::string& file, const package::EmbeddedPackage& package)
{
    using package::PackageHeader;
    require(package.programEnd + PackageHeader::Bytes <= file.size(), "the header lies inside the file");
    require(file.compare(package.programEnd, PackageHeader::MarkerBytes, PackageHeader::Marker) == 0,
            "the header starts with the marker");
    require(package.dataOffset == package.programEnd + PackageHeader::Bytes + package.configText.size(),
            "the data follows the configuration");
    require(file.compare(package.programEnd + PackageHeader::Bytes, package.configText.size(), package.configText) == 0,
            "the configuration is the file's bytes");
    require(package.dataLength <= file.size() - package.dataOffset, "the data lies inside the file");
    require(!package.certificateEntryAt || *package.certificateEntryAt + 8 <= package.programEnd,
            "the signature's entry lies in the program's headers");

    const package::CarriedPackage source(package, "C:\\");
    require(source.programAlone(platform, ProgramPath).length == package.programEnd,
            "the program alone ends where the package starts");
    if (package.compressed) {
        checkDecoded(platform, source);
        return;
    }
    const auto data = source.openData(platform);
    require(data->size() == package.dataLength, "the data file is as long as the header says");
    require(readAll(*data) == file.substr(package.dataOffset, package.dataLength), "the data is the file's bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const Machine machine;
    const std::string file(reinterpret_cast<const char*>(bytes), size);
    machine.write(file);
    platform::sim::SimPlatform platform(machine.settings());

    std::optional<package::EmbeddedPackage> package;
    try {
        package = package::readOwnPackage(platform);
    } catch (const package::DamagedSetup&) {
        return 0;
    }
    if (package)
        checkPackage(platform, file, *package);
    else
        require(package::FolderPackage("C:\\").programAlone(platform, ProgramPath).length == size,
                "a program without a package is the whole file");
    return 0;
}

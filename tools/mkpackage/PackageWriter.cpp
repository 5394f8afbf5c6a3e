#include "PackageWriter.h"

#include "Refusal.h"
#include "Text.h"
#include "config/ChecksumList.h"
#include "platform/sim/OpenSslSha256.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t CopyChunkBytes = 1024 * 1024;

std::string configText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Copies exactly the size that was scanned: the size line already says it, so a file that has
// grown or shrunk since would make a package whose table lies. Given `hash`, the bytes copied
// are hashed on their way.
void appendFile(const SourceFile& source, FolderReplacement::NewFile& out, platform::Sha256* hash = nullptr)
{
    std::ifstream in(source.path, std::ios::binary);
    std::vector<char> chunk(CopyChunkBytes);
    std::uint64_t left = source.size;
    while (in && left > 0) {
        const auto wanted = static_cast<std::streamsize>(std::min<std::uint64_t>(left, chunk.size()));
        in.read(chunk.data(), wanted);
        if (hash)
            hash->update(chunk.data(), static_cast<std::size_t>(in.gcount()));
        out.write(chunk.data(), static_cast<std::size_t>(in.gcount()));
        left -= static_cast<std::uint64_t>(in.gcount());
    }
    if (left > 0 || in.peek() != std::ifstream::traits_type::eof())
        throw Refusal(quoted(source.path.string()) + " changed while it was being packed. Build the package again.");
}

SourceFile setupSource(const fs::path& setupExe)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(setupExe, error);
    if (error)
        throw Refusal("--setup " + quoted(setupExe.string()) + " cannot be read (" + error.message() + ").");
    return SourceFile{"setup.exe", setupExe, size};
}

}  // namespace

void writePackage(const PackagePlan& plan, const fs::path& outDir, const std::optional<fs::path>& setupExe,
                  const FolderReplacement::Rename& rename)
{
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error)
        throw Refusal("cannot make OUT_DIR " + quoted(outDir.string()) + " (" + error.message() + ").");

    // config.txt goes in last: the installer reads it first, then installdat.dat. It ends in the
    // SHA-256 of each file's bytes as they were packed.
    FolderReplacement replacement(outDir, rename);
    if (setupExe)
        appendFile(setupSource(*setupExe), replacement.stage("setup.exe"));
    FolderReplacement::NewFile& data = replacement.stage("installdat.dat");
    std::vector<platform::Sha256Digest> digests;
    for (const auto& file : plan.files) {
        platform::sim::OpenSslSha256 hash;
        appendFile(file, data, &hash);
        digests.push_back(hash.finish());
    }
    std::vector<std::string> lines = plan.configLines;
    for (const auto& line : config::checksumLines(digests))
        lines.push_back(line);
    const std::string config = configText(lines);
    replacement.stage("config.txt").write(config.data(), config.size());
    replacement.commit();
}

}  // namespace mkpackage

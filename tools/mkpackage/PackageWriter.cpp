#include "PackageWriter.h"

#include "ConfigText.h"
#include "DataCompressor.h"
#include "HostSha256.h"
#include "SourceListing.h"
#include "Refusal.h"
#include "ScratchFile.h"
#include "SetupProgram.h"
#include "TablePath.h"
#include "Text.h"
#include "package/PackageHeader.h"
#include "package/PackedFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <vector>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t CopyChunkBytes = 1024 * 1024;

std::string changedWhilePacked(const SourceFile& source)
{
    return quoted(host::shown(source.path)) + " changed while it was being packed. Build the package again.";
}

// Reads exactly the size that was scanned into `sink`: the size line already says it, so a file
// that has grown or shrunk since would make a package whose table lies. A folder entry has no
// bytes.
void readSource(const SourceFile& source, const std::function<void(const char*, std::size_t)>& sink)
{
    if (package::isFolderEntry(source.name))
        return;
    std::ifstream in(source.path, std::ios::binary);
    std::vector<char> chunk(CopyChunkBytes);
    std::uint64_t left = source.size;
    while (in && left > 0) {
        const auto wanted = static_cast<std::streamsize>(std::min<std::uint64_t>(left, chunk.size()));
        in.read(chunk.data(), wanted);
        sink(chunk.data(), static_cast<std::size_t>(in.gcount()));
        left -= static_cast<std::uint64_t>(in.gcount());
    }
    if (left > 0 || in.peek() != std::ifstream::traits_type::eof())
        throw Refusal(changedWhilePacked(source));
}

void appendFile(const SourceFile& source, FolderReplacement::NewFile& out)
{
    readSource(source, [&out](const char* data, std::size_t size) { out.write(data, size); });
}

using Sink = std::function<void(const char*, std::size_t)>;

// The SHA-256 of each of the plan's files, in order; given `out`, the files are handed to it
// back to back as they are hashed.
std::vector<platform::Sha256Digest> hashData(const PackagePlan& plan, const Sink& out = {})
{
    std::vector<platform::Sha256Digest> digests;
    for (const auto& file : plan.files) {
        const auto hash = host::newSha256();
        readSource(file, [&](const char* data, std::size_t size) {
            hash->update(data, size);
            if (out)
                out(data, size);
        });
        digests.push_back(hash->finish());
    }
    return digests;
}

// The licence and welcome text go after the files, so that the files' offsets are as without them.
void appendCarriedTexts(const PackagePlan& plan, const Sink& out)
{
    for (const auto& text : plan.carriedTexts)
        out(text.data(), text.size());
}

Sink writingTo(FolderReplacement::NewFile& out)
{
    return [&out](const char* data, std::size_t size) { out.write(data, size); };
}

SourceFile setupSource(const fs::path& setupExe)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(setupExe, error);
    if (error)
        throw Refusal("--setup " + quoted(setupExe.u8string()) + " cannot be read (" + error.message() + ").");
    return SourceFile{"setup.exe", setupExe, size};
}

void makeOutDir(const fs::path& outDir)
{
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error)
        throw Refusal("cannot make OUT_DIR " + quoted(outDir.u8string()) + " (" + error.message() + ").");
}

// Every name that the package's files might have been written under.
const std::vector<std::string> OwnNames{"config.txt", "installdat.dat", "setup.exe"};

// Each setup.exe of `outDir`, in any letter case as Windows would find it, that carries a package
// of its own, with why it has to go.
std::vector<std::pair<std::string, std::string>> setupsCarryingPackages(const fs::path& outDir)
{
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code error;
    for (fs::directory_iterator entry(outDir, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().u8string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::error_code typeError;
        if (name != "setup.exe" || !entry->is_regular_file(typeError))
            continue;
        if (const auto problem = carriedPackage(entry->path()).problem())
            found.emplace_back(entry->path().filename().u8string(), *problem);
    }
    return found;
}

// The replacement of OUT_DIR's files: it starts by clearing what an interrupted build left.
class OutDirWriter {
public:
    OutDirWriter(const fs::path& outDir, const FolderReplacement::SystemCalls& calls)
        : outDir_(outDir), replacement_(outDir, calls)
    {
        makeOutDir(outDir);
        for (const auto& name : replacement_.removeStaleTemporaries(OwnNames))
            report_.staleTemporaries.push_back((outDir / name).u8string());
    }

    FolderReplacement& replacement() { return replacement_; }

    void remove(const std::string& name, const std::string& why)
    {
        replacement_.stageRemoval(name);
        report_.removed.push_back(quoted((outDir_ / name).u8string()) + ": it " + why);
    }

    WriteReport commit()
    {
        replacement_.commit();
        report_.keptByRenaming = replacement_.keptByRenaming();
        return report_;
    }

private:
    fs::path outDir_;
    FolderReplacement replacement_;
    WriteReport report_;
};

}  // namespace

WriteReport writePackage(const PackagePlan& plan, const fs::path& outDir, const std::optional<fs::path>& setupExe,
                         const FolderReplacement::SystemCalls& calls)
{
    OutDirWriter writer(outDir, calls);
    FolderReplacement& replacement = writer.replacement();
    if (setupExe)
        appendFile(setupSource(*setupExe), replacement.stage("setup.exe"));
    else
        for (const auto& [name, why] : setupsCarryingPackages(outDir))
            writer.remove(name, why);
    // config.txt goes in last: the installer reads it first, then installdat.dat. It ends in the
    // SHA-256 of each file's bytes as they were packed.
    const Sink data = writingTo(replacement.stage("installdat.dat"));
    const auto digests = hashData(plan, data);
    appendCarriedTexts(plan, data);
    const std::string config = configText(plan, digests);
    replacement.stage("config.txt").write(config.data(), config.size());
    return writer.commit();
}

namespace {

// Stages setup.exe with the setup program, then the package header and config.txt; the data
// comes next.
FolderReplacement::NewFile& stageProgram(OutDirWriter& writer, const fs::path& setupExe, std::uint32_t version,
                                         const std::string& config, std::uint64_t dataLength)
{
    package::PackageHeader header;
    header.version = version;
    header.configLength = static_cast<std::uint32_t>(config.size());
    header.dataLength = dataLength;
    FolderReplacement::NewFile& program = writer.replacement().stage("setup.exe");
    appendFile(setupSource(setupExe), program);
    const std::string headerBytes = header.encode();
    program.write(headerBytes.data(), headerBytes.size());
    program.write(config.data(), config.size());
    return program;
}

// installdat.dat compressed: into a scratch file first, while the files are hashed, since the
// header ahead of it states its length and config.txt its digests.
WriteReport writeCompressedSetup(const PackagePlan& plan, OutDirWriter& writer, const fs::path& setupExe)
{
    ScratchFile scratch;
    DataCompressor compressor(plan.totalBytes(), scratch.writer());
    const Sink compress = [&](const char* data, std::size_t size) { compressor.add(data, size); };
    const auto digests = hashData(plan, compress);
    appendCarriedTexts(plan, compress);
    compressor.finish();
    auto& program = stageProgram(writer, setupExe, package::PackageHeader::CompressedVersion, configText(plan, digests),
                                 scratch.length());
    scratch.copyTo(writingTo(program));
    return writer.commit();
}

}  // namespace

WriteReport writeSingleFileSetup(const PackagePlan& plan, const fs::path& outDir, const fs::path& setupExe,
                                 bool compress)
{
    OutDirWriter writer(outDir, FolderReplacement::SystemCalls::system());
    if (compress)
        return writeCompressedSetup(plan, writer, setupExe);
    // config.txt comes before the data here and ends in the data's checksums, so the files are
    // read twice: hashed first, then hashed again as they are copied, which also catches a file
    // changed in between.
    const auto digests = hashData(plan);
    auto& program = stageProgram(writer, setupExe, package::PackageHeader::StoredVersion, configText(plan, digests),
                                 plan.totalBytes());
    const auto copied = hashData(plan, writingTo(program));
    for (std::size_t i = 0; i < copied.size(); ++i) {
        if (copied[i] != digests[i])
            throw Refusal(changedWhilePacked(plan.files[i]));
    }
    appendCarriedTexts(plan, writingTo(program));
    return writer.commit();
}

}  // namespace mkpackage

#include "PackageWriter.h"

#include "Refusal.h"
#include "Text.h"
#include "install/PackageHeader.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t CopyChunkBytes = 1024 * 1024;

std::string cannotWrite(const fs::path& path)
{
    return "cannot write " + quoted(path.string()) +
           ". Check that OUT_DIR can be written to and that the disk has room.";
}

// A file written under a temporary name beside its final one; it replaces the final file only
// when committed, and is removed if it never is.
class StagedFile {
public:
    explicit StagedFile(fs::path target) : target_(std::move(target)), temporary_(target_.string() + ".part")
    {
        stream_.open(temporary_, std::ios::binary | std::ios::trunc);
        if (!stream_)
            throw Refusal(cannotWrite(temporary_));
    }

    ~StagedFile()
    {
        if (!committed_) {
            stream_.close();
            std::error_code ignored;
            fs::remove(temporary_, ignored);
        }
    }

    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    std::ostream& stream() { return stream_; }

    void finishWriting()
    {
        stream_.close();
        if (!stream_)
            throw Refusal(cannotWrite(temporary_));
    }

    void commit()
    {
        std::error_code error;
        fs::rename(temporary_, target_, error);
        if (error)
            throw Refusal(cannotWrite(target_));
        committed_ = true;
    }

private:
    fs::path target_;
    fs::path temporary_;
    std::ofstream stream_;
    bool committed_ = false;
};

std::string configText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Copies exactly the size that was scanned: the size line already says it, so a file that has
// grown or shrunk since would make a package whose table lies.
void appendFile(const SourceFile& source, std::ostream& out)
{
    std::ifstream in(source.path, std::ios::binary);
    std::vector<char> chunk(CopyChunkBytes);
    std::uint64_t left = source.size;
    while (in && left > 0) {
        const auto wanted = static_cast<std::streamsize>(std::min<std::uint64_t>(left, chunk.size()));
        in.read(chunk.data(), wanted);
        out.write(chunk.data(), in.gcount());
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

void makeOutDir(const fs::path& outDir)
{
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error)
        throw Refusal("cannot make OUT_DIR " + quoted(outDir.string()) + " (" + error.message() + ").");
}

void appendData(const PackagePlan& plan, std::ostream& out)
{
    for (const auto& file : plan.files)
        appendFile(file, out);
}

}  // namespace

void writePackage(const PackagePlan& plan, const fs::path& outDir, const std::optional<fs::path>& setupExe)
{
    makeOutDir(outDir);
    std::vector<std::unique_ptr<StagedFile>> staged;
    const auto stage = [&staged](const fs::path& target) -> std::ostream& {
        staged.push_back(std::make_unique<StagedFile>(target));
        return staged.back()->stream();
    };

    stage(outDir / "config.txt") << configText(plan.configLines);
    appendData(plan, stage(outDir / "installdat.dat"));
    if (setupExe)
        appendFile(setupSource(*setupExe), stage(outDir / "setup.exe"));

    for (const auto& file : staged)
        file->finishWriting();
    for (const auto& file : staged)
        file->commit();
}

void writeSingleFileSetup(const PackagePlan& plan, const fs::path& outDir, const fs::path& setupExe)
{
    makeOutDir(outDir);
    const std::string config = configText(plan.configLines);
    install::PackageHeader header;
    header.configLength = static_cast<std::uint32_t>(config.size());
    for (const auto& file : plan.files)
        header.dataLength += file.size;

    StagedFile program(outDir / "setup.exe");
    appendFile(setupSource(setupExe), program.stream());
    program.stream() << header.encode() << config;
    appendData(plan, program.stream());
    program.finishWriting();
    program.commit();
}

}  // namespace mkpackage

#include "install/Extraction.h"

#include "install/BufferedReader.h"
#include "install/BufferedWriter.h"
#include "install/FileTableCheck.h"
#include "install/LongPath.h"
#include "install/OwnFiles.h"
#include "install/PartialFile.h"
#include "install/ProgressView.h"
#include "install/SafeName.h"
#include "install/TreeFolders.h"
#include "install/UserLeft.h"
#include "package/DamagedSetup.h"
#include "package/PackageCheck.h"
#include "package/PackedFiles.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace install {

namespace {

constexpr std::int64_t BlockSize = 1024;

// A bar's position after `step` of `steps`. Multiplying first keeps the bars moving for files
// of more than 100 blocks and packages of more than 100 files.
int percent(std::int64_t step, std::int64_t steps)
{
    return static_cast<int>(step * 100 / steps);
}

class FileCopy {
public:
    FileCopy(BufferedReader& data, const OwnFiles& ownFiles, const package::PackedFiles& files, ProgressView& view,
             TreeFolders& folders, platform::Platform& platform, LinksInside links)
        : links_(links),
          data_(data),
          ownFiles_(ownFiles),
          files_(files),
          view_(view),
          checksums_(files.checksums()),
          folders_(folders),
          partials_(platform)
    {
    }

    void copy(std::int64_t file, platform::Platform& platform, const std::string& installPath)
    {
        const std::string entry = files_.name(file);
        const std::string name = pathOfEntry(entry);
        requireSafeName(name, NameUse::File);
        // Before the file is made, so that a user who leaves here leaves nothing half-written.
        keepAlive();
        if (links_ == LinksInside::Refused)
            requireNoLinkOnTheWay(platform, installPath, name);
        if (package::isFolderEntry(entry)) {
            folders_.makeFolder(name);
            showOverall(file);
            return;
        }
        const std::string path = installPath + name;
        folders_.makeFoldersFor(name);
        ownFiles_.requireOther(path);
        const auto existing = platform.attributes(path);
        // What the move would refuse is refused before the file is copied for nothing.
        if (existing && (*existing & (platform::Platform::ReadOnlyAttribute | platform::Platform::DirectoryAttribute)))
            throw notPlaced(platform::IoError(platform::WindowsError::AccessDenied), path, existing);
        // Hashed on this thread as the bytes are written: a second thread, measured on the
        // 1 GiB benchmark on a busy machine, made the install slower, not faster.
        const auto hash = checksums_ ? platform.createSha256() : nullptr;
        PartialFile partial = namingLongPath(path, [&] { return partials_.create(platform::folderOf(path)); });
        destination_.open(std::move(partial.file), hash.get());
        try {
            copyContents(file);
            // A damaged file must not take the place of the one there, nor stay where the user
            // would take it for the real one.
            if (hash) {
                const platform::Sha256Digest& expected = checksums_->digests.at(static_cast<std::size_t>(file - 1));
                const platform::Sha256Digest found = hash->finish();
                if (found != expected)
                    throw package::DamagedFile(files_, name, package::hexDigest(expected), package::hexDigest(found));
            }
        } catch (...) {
            // Whatever stopped the copy (a full disk, damaged data, the user leaving) is what the
            // user must hear of, not a failed removal; the file there stays as it was.
            destination_.abandon();
            partials_.discard(partial.path);
            throw;
        }
        // The complete, checked file takes the place of the one there in one step.
        try {
            platform.replaceFile(partial.path, path);
        } catch (const platform::IoError& error) {
            partials_.discard(partial.path);
            throw notPlaced(error, path, existing);
        }
    }

private:
    // The folders that are made on the way are new, and so no links: a check of what is there
    // before they are made covers the whole path.
    static void requireNoLinkOnTheWay(platform::Platform& platform, const std::string& installPath,
                                      const std::string& name)
    {
        try {
            platform.requireNoLinkBelow(installPath, name);
        } catch (const platform::IoError& error) {
            if (error.code() != platform::WindowsError::AccessDenied)
                throw;
            throw platform::IoError(error.code(), std::string(error.what()) + ": the way to " + name +
                                                      " passes through a link, which could lead elsewhere");
        }
    }

    // The file there, if any, stays as it was, and the user is told which one it is.
    static platform::IoError notPlaced(const platform::IoError& error, const std::string& path,
                                       const std::optional<std::uint32_t>& existing)
    {
        const bool replacing = existing && (*existing & platform::Platform::DirectoryAttribute) == 0;
        return platform::IoError(error.code(), std::string(error.what()) + ": the file " + path +
                                                   (replacing ? " could not be replaced, so the earlier one is kept"
                                                              : " could not be put in place"));
    }

    void copyContents(std::int64_t file)
    {
        showOverall(file);
        view_.paintWindow();
        view_.paintOverallBar();

        const std::int64_t size = files_.size(file);
        view_.setStatus("highspeed");

        const std::int64_t blocks = size / BlockSize;
        for (std::int64_t block = 1; block <= blocks; ++block) {
            view_.redrawFileBar();
            view_.setFilePosition(percent(block, blocks));
            view_.paintFileBar();
            view_.redrawWindow();
            const char* bytes = data_.take(BlockSize);
            if (!bytes)
                throw platform::IoError(platform::IoError::ShortRead);
            destination_.write(bytes, BlockSize);
            copied_ += BlockSize;
            keepAlive();
        }
        for (std::int64_t rest = size - blocks * BlockSize; rest > 0; --rest) {
            char byte;
            if (data_.read(&byte, 1) != 1)
                throw platform::IoError(platform::IoError::ShortRead);
            destination_.writeByte(byte);
            ++copied_;
        }

        view_.paintWindow();
        showOverall(file);
        // The system took every byte; a file that holds fewer must not replace anything.
        if (destination_.flushedSize() != static_cast<std::uint64_t>(std::max<std::int64_t>(size, 0)))
            throw platform::IoError(platform::IoError::ShortWrite);
        destination_.close();
    }

    void keepAlive()
    {
        if (view_.keepAlive(copied_) == Answer::Leave)
            throw UserLeft{};
    }

    void showOverall(std::int64_t file) { view_.setOverallPosition(percent(file, files_.count())); }

    const LinksInside links_;
    BufferedReader& data_;
    const OwnFiles& ownFiles_;
    const package::PackedFiles& files_;
    ProgressView& view_;
    const std::optional<package::ChecksumList>& checksums_;
    TreeFolders& folders_;
    BufferedWriter destination_;
    PartialFiles partials_;
    std::int64_t copied_ = 0;
};

// Only the view takes input while the copy runs, however the copy ends.
class CopyInProgress {
public:
    explicit CopyInProgress(ProgressView& view) : view_(view) { view_.copyBegins(); }
    ~CopyInProgress() { view_.copyEnds(); }
    CopyInProgress(const CopyInProgress&) = delete;
    CopyInProgress& operator=(const CopyInProgress&) = delete;

private:
    ProgressView& view_;
};

}  // namespace

std::vector<std::string> extractFiles(platform::ReadableFile& data, const std::string& installPath,
                                      const package::PackedFiles& files, platform::Platform& platform,
                                      ProgressView& view, const std::optional<platform::FileIdentity>& log,
                                      LinksInside links)
{
    requireSoundFileTable(files);
    const OwnFiles ownFiles(platform, data, log);
    BufferedReader reader(data);
    TreeFolders folders(platform, installPath);
    FileCopy copy(reader, ownFiles, files, view, folders, platform, links);
    const CopyInProgress running(view);
    for (std::int64_t file = 1; file <= files.count(); ++file)
        copy.copy(file, platform, installPath);
    return folders.made();
}

}  // namespace install

#include "install/Extraction.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/BufferedReader.h"
#include "install/BufferedWriter.h"
#include "install/OwnFiles.h"
#include "install/ProgressView.h"
#include "install/SafeName.h"
#include "install/UserLeft.h"
#include "platform/Error.h"

#include <cstdint>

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
    FileCopy(BufferedReader& data, const OwnFiles& ownFiles, const config::ConfigList& list, ProgressView& view)
        : data_(data), ownFiles_(ownFiles), list_(list), view_(view)
    {
    }

    void copy(std::int64_t file, platform::Platform& platform, const std::string& installPath)
    {
        const std::string name = list_.line(config::lines::fileName(file));
        requireSafeName(name, NameUse::File);
        // Before the file is made, so that a user who leaves here leaves nothing half-written.
        view_.keepAlive(copied_);
        const std::string path = installPath + name;
        ownFiles_.requireOther(path);
        destination_.open(platform.createFile(path));
        try {
            copyContents(file);
        } catch (const UserLeft&) {
            destination_.abandon();
            try {
                platform.removeFile(path);
            } catch (const std::exception&) {
                // The user is leaving; an error box now would only keep them.
            }
            throw;
        }
    }

private:
    void copyContents(std::int64_t file)
    {
        showOverall(file);
        view_.paintWindow();
        view_.paintOverallBar();

        const std::int64_t size = list_.integer(config::lines::fileSize(file));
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
            view_.keepAlive(copied_);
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
        destination_.close();
    }

    void showOverall(std::int64_t file)
    {
        view_.setOverallPosition(percent(file, list_.integer(config::lines::FileCount)));
    }

    BufferedReader& data_;
    const OwnFiles& ownFiles_;
    const config::ConfigList& list_;
    ProgressView& view_;
    BufferedWriter destination_;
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

void extractFiles(platform::File& data, const std::string& installPath, const config::ConfigList& list,
                  platform::Platform& platform, ProgressView& view)
{
    const OwnFiles ownFiles(platform, data);
    BufferedReader reader(data);
    FileCopy copy(reader, ownFiles, list, view);
    const CopyInProgress running(view);
    for (std::int64_t file = 1; file <= list.integer(config::lines::FileCount); ++file)
        copy.copy(file, platform, installPath);
}

}  // namespace install

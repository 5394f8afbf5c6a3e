#include "FolderReplacement.h"

#include "Refusal.h"
#include "Text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

// Enough tries that a clash of 64 random bits, or a name someone planted, cannot stop a build.
constexpr int NameTries = 16;

const char* const Advice = "Check that OUT_DIR can be written to and that the disk has room.";

// ".NAME.0123456789abcdef.ROLE": hidden, beside NAME, and not to be guessed in advance.
fs::path randomName(const fs::path& folder, const std::string& name, const char* role)
{
    std::random_device device;
    const std::uint64_t bits = (std::uint64_t{device()} << 32) | device();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, bits);
    return folder / ("." + name + "." + hex + "." + role);
}

std::string reason(int error)
{
    return std::strerror(error);
}

std::string cannotWrite(const fs::path& path, int error, const std::string& outcome)
{
    return "cannot write " + quoted(path.string()) + " (" + reason(error) + "); " + outcome + " " + Advice;
}

}  // namespace

void FolderReplacement::NewFile::write(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t count = ::write(descriptor_, data, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw Refusal(cannotWrite(temporary_.parent_path() / name_, count < 0 ? errno : ENOSPC,
                                      "nothing in OUT_DIR was replaced."));
        data += count;
        size -= static_cast<std::size_t>(count);
    }
}

FolderReplacement::FolderReplacement(fs::path folder, Rename rename)
    : folder_(std::move(folder)), rename_(std::move(rename))
{
}

FolderReplacement::~FolderReplacement()
{
    for (const auto& file : files_) {
        if (file->descriptor_ >= 0)
            ::close(file->descriptor_);
        if (!file->temporary_.empty())
            ::unlink(file->temporary_.c_str());
        if (!file->kept_.empty())
            ::unlink(file->kept_.c_str());
    }
}

int FolderReplacement::systemRename(const fs::path& from, const fs::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

FolderReplacement::NewFile& FolderReplacement::stage(const std::string& name)
{
    auto file = std::make_unique<NewFile>();
    file->name_ = name;
    for (int tries = 0; tries < NameTries && file->descriptor_ < 0; ++tries) {
        const fs::path temporary = randomName(folder_, name, "new");
        file->descriptor_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file->descriptor_ >= 0)
            file->temporary_ = temporary;
        else if (errno != EEXIST)
            break;
    }
    if (file->descriptor_ < 0)
        throw Refusal(cannotWrite(folder_ / name, errno, "nothing in OUT_DIR was replaced."));
    files_.push_back(std::move(file));
    return *files_.back();
}

void FolderReplacement::finishWriting(NewFile& file)
{
    const int descriptor = std::exchange(file.descriptor_, -1);
    const bool synced = ::fsync(descriptor) == 0;
    const int syncError = errno;
    if (::close(descriptor) != 0 || !synced)
        throw Refusal(
            cannotWrite(folder_ / file.name_, synced ? errno : syncError, "nothing in OUT_DIR was replaced."));
}

// A hard link keeps the old file under a second name while its own name still points at it.
void FolderReplacement::keepOld(NewFile& file)
{
    const fs::path target = folder_ / file.name_;
    for (int tries = 0; tries < NameTries; ++tries) {
        const fs::path kept = randomName(folder_, file.name_, "old");
        if (::link(target.c_str(), kept.c_str()) == 0) {
            file.kept_ = kept;
            return;
        }
        if (errno == ENOENT)
            return;
        if (errno != EEXIST)
            break;
    }
    throw Refusal(cannotWrite(target, errno,
                              "the earlier one could not be kept under a second name while it is replaced, so "
                              "nothing in OUT_DIR was replaced."));
}

void FolderReplacement::commit()
{
    for (const auto& file : files_)
        finishWriting(*file);
    for (const auto& file : files_)
        keepOld(*file);
    for (std::size_t done = 0; done < files_.size(); ++done) {
        NewFile& file = *files_[done];
        const fs::path target = folder_ / file.name_;
        const int error = rename_(file.temporary_, target);
        if (error == 0) {
            file.temporary_.clear();
            continue;
        }
        const std::vector<std::string> left = undo(done);
        if (left.empty())
            throw Refusal(cannotWrite(target, error, "the earlier package in OUT_DIR is as it was."));
        std::string outcome = "the earlier package could not be put back whole:";
        for (const auto& clause : left)
            outcome += " " + clause;
        throw Refusal(cannotWrite(target, error, outcome));
    }
}

std::vector<std::string> FolderReplacement::undo(std::size_t done)
{
    std::vector<std::string> left;
    while (done-- > 0) {
        NewFile& file = *files_[done];
        const fs::path target = folder_ / file.name_;
        if (file.kept_.empty()) {
            if (::unlink(target.c_str()) != 0)
                left.push_back(quoted(target.string()) + " is the new one, where there was none before (" +
                               reason(errno) + ").");
            continue;
        }
        const int error = rename_(file.kept_, target);
        if (error == 0) {
            file.kept_.clear();
            continue;
        }
        left.push_back(quoted(target.string()) + " is the new one (" + reason(error) + "); the earlier one is " +
                       quoted(file.kept_.string()) + ".");
        file.kept_.clear();
    }
    return left;
}

}  // namespace mkpackage

#include "FolderReplacement.h"

#include "HostFiles.h"
#include "Refusal.h"
#include "Text.h"
#include "platform/StartsWith.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <utility>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

// Enough tries that a clash of 64 random bits, or a name someone planted, cannot stop a build.
constexpr int NameTries = 16;
constexpr std::size_t RandomDigits = 16;

const char* const NewRole = "new";
const char* const Advice = "Check that OUT_DIR can be written to and that the disk has room.";

// ".NAME.0123456789abcdef.ROLE": hidden, beside NAME, and not to be guessed in advance.
fs::path randomName(const fs::path& folder, const std::string& name, const char* role)
{
    std::random_device device;
    const std::uint64_t bits = (std::uint64_t{device()} << 32) | device();
    char hex[RandomDigits + 1];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, bits);
    return folder / ("." + name + "." + hex + "." + role);
}

// Whether `entry` is named as randomName() names a temporary of one of `names`.
bool isTemporaryName(const std::string& entry, const std::vector<std::string>& names)
{
    const std::string suffix = std::string(".") + NewRole;
    for (const auto& name : names) {
        const std::string prefix = "." + name + ".";
        if (entry.size() != prefix.size() + RandomDigits + suffix.size() ||
            !platform::startsWith(entry, prefix) ||
            entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = entry.substr(prefix.size(), RandomDigits);
        if (std::all_of(digits.begin(), digits.end(),
                        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
            return true;
    }
    return false;
}

// The errors of a file system that has no hard links, or will not make one here: FAT and exFAT
// give EPERM, some network shares EOPNOTSUPP or ENOSYS, and EMLINK means no more links.
bool hasNoHardLinks(int error)
{
    return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS ||
           error == EMLINK;
}

std::string cannot(const char* what, const fs::path& path, int error, const std::string& outcome)
{
    return std::string("cannot ") + what + " " + quoted(path.u8string()) + " (" + host::reasonOf(error) + "); " +
           outcome + " " + Advice;
}

std::string cannotWrite(const fs::path& path, int error, const std::string& outcome)
{
    return cannot("write", path, error, outcome);
}

}  // namespace

void FolderReplacement::NewFile::write(const char* data, std::size_t size)
{
    if (const int error = handle_.write(data, size))
        throw Refusal(cannotWrite(temporary_.parent_path() / name_, error, "nothing in OUT_DIR was replaced."));
}

FolderReplacement::SystemCalls FolderReplacement::SystemCalls::system()
{
    return {host::renameReplacing, host::hardLink};
}

FolderReplacement::FolderReplacement(fs::path folder, SystemCalls calls)
    : folder_(std::move(folder)), calls_(std::move(calls))
{
}

FolderReplacement::~FolderReplacement()
{
    for (const auto& file : files_) {
        file->handle_.close();
        if (!file->temporary_.empty())
            host::removeFile(file->temporary_);
        file->registration_.reset();
        if (!file->kept_.empty())
            host::removeFile(file->kept_);
    }
}

std::vector<std::string> FolderReplacement::removeStaleTemporaries(const std::vector<std::string>& names)
{
    std::vector<std::string> removed;
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().u8string();
        if (isTemporaryName(name, names) && host::isAbandoned(entry->path()) && host::removeFile(entry->path()) == 0)
            removed.push_back(name);
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

FolderReplacement::NewFile& FolderReplacement::stage(const std::string& name)
{
    auto file = std::make_unique<NewFile>();
    file->name_ = name;
    int error = EEXIST;
    for (int tries = 0; tries < NameTries && error == EEXIST; ++tries) {
        const fs::path temporary = randomName(folder_, name, NewRole);
        // Made and registered as one step, so that an interrupt cannot leave it unregistered.
        const interrupt::Deferral deferral;
        error = file->handle_.create(temporary);
        if (error == 0) {
            file->temporary_ = temporary;
            file->registration_.emplace(temporary);
        }
    }
    if (error != 0)
        throw Refusal(cannotWrite(folder_ / name, error, "nothing in OUT_DIR was replaced."));
    files_.push_back(std::move(file));
    return *files_.back();
}

void FolderReplacement::stageRemoval(const std::string& name)
{
    auto file = std::make_unique<NewFile>();
    file->name_ = name;
    file->removal_ = true;
    files_.push_back(std::move(file));
}

void FolderReplacement::finishWriting(NewFile& file)
{
    if (file.removal_)
        return;
    if (const int error = file.handle_.finish())
        throw Refusal(cannotWrite(folder_ / file.name_, error, "nothing in OUT_DIR was replaced."));
}

// A hard link keeps the old file under a second name while its own name still points at it.
void FolderReplacement::keepOld(NewFile& file)
{
    if (file.removal_)
        return;
    const fs::path target = folder_ / file.name_;
    int error = 0;
    for (int tries = 0; tries < NameTries; ++tries) {
        const fs::path kept = randomName(folder_, file.name_, "old");
        error = calls_.link(target, kept);
        if (error == 0) {
            file.kept_ = kept;
            return;
        }
        if (error == ENOENT)
            return;
        // Linux refuses a hard link to a folder with EPERM too; a folder cannot be replaced by a
        // file anyway.
        if (std::error_code typeError; fs::is_directory(fs::symlink_status(target, typeError))) {
            error = EISDIR;
            break;
        }
        if (hasNoHardLinks(error)) {
            file.keepByRenaming_ = true;
            return;
        }
        if (error != EEXIST)
            break;
    }
    throw Refusal(cannotWrite(target, error,
                              "the earlier one could not be kept under a second name while it is replaced, so "
                              "nothing in OUT_DIR was replaced."));
}

int FolderReplacement::moveAside(NewFile& file)
{
    const fs::path kept = randomName(folder_, file.name_, "old");
    const int error = calls_.rename(folder_ / file.name_, kept);
    if (error == 0)
        file.kept_ = kept;
    return error == ENOENT ? 0 : error;
}

int FolderReplacement::replace(NewFile& file)
{
    if (file.removal_ || file.keepByRenaming_) {
        if (const int error = moveAside(file))
            return error;
        if (file.removal_)
            return 0;
    }
    const int error = calls_.rename(file.temporary_, folder_ / file.name_);
    if (error == 0) {
        file.temporary_.clear();
        file.registration_.reset();
    } else if (!file.kept_.empty() && file.keepByRenaming_ && calls_.rename(file.kept_, folder_ / file.name_) == 0) {
        file.kept_.clear();
    }
    return error;
}

void FolderReplacement::commit()
{
    for (const auto& file : files_)
        finishWriting(*file);
    deferral_.emplace();
    for (const auto& file : files_)
        keepOld(*file);
    for (std::size_t done = 0; done < files_.size(); ++done) {
        NewFile& file = *files_[done];
        const fs::path target = folder_ / file.name_;
        const int error = replace(file);
        if (error == 0)
            continue;
        const char* what = file.removal_ ? "remove" : "write";
        std::vector<std::string> left = undo(done);
        // Moved aside but not put back; a hard link, by contrast, is a mere second name to remove.
        if (file.keepByRenaming_ && !file.kept_.empty()) {
            left.push_back(quoted(target.u8string()) + " is gone; the earlier one is " + quoted(file.kept_.u8string()) +
                           ".");
            file.kept_.clear();
        }
        if (left.empty())
            throw Refusal(cannot(what, target, error, "the earlier package in OUT_DIR is as it was."));
        std::string outcome = "the earlier package could not be put back whole:";
        for (const auto& clause : left)
            outcome += " " + clause;
        throw Refusal(cannot(what, target, error, outcome));
    }
    for (const auto& file : files_)
        if (!file->kept_.empty() && host::removeFile(file->kept_) == 0)
            file->kept_.clear();
}

bool FolderReplacement::keptByRenaming() const
{
    return std::any_of(files_.begin(), files_.end(), [](const auto& file) { return file->keepByRenaming_; });
}

std::vector<std::string> FolderReplacement::undo(std::size_t done)
{
    std::vector<std::string> left;
    while (done-- > 0) {
        NewFile& file = *files_[done];
        const fs::path target = folder_ / file.name_;
        if (file.kept_.empty()) {
            const int removed = file.removal_ ? 0 : host::removeFile(target);
            if (removed != 0)
                left.push_back(quoted(target.u8string()) + " is the new one, where there was none before (" +
                               host::reasonOf(removed) + ").");
            continue;
        }
        const int error = calls_.rename(file.kept_, target);
        if (error == 0) {
            file.kept_.clear();
            continue;
        }
        left.push_back(quoted(target.u8string()) + (file.removal_ ? " is gone (" : " is the new one (") +
                       host::reasonOf(error) + "); the earlier one is " + quoted(file.kept_.u8string()) + ".");
        file.kept_.clear();
    }
    return left;
}

}  // namespace mkpackage

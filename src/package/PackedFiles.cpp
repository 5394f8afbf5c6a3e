/*
 * Answers for the file table by asking the package description, and finds a file's place by adding
 * up the sizes before it. The sums are kept between calls and extended only as far as the file
 * asked for, so a bad size line further on doesn't disturb earlier files.
 */
#include "package/PackedFiles.h"

#include "package/PackageDescription.h"
#include "package/PackageText.h"

#include <algorithm>
#include <limits>

namespace package {

std::int32_t PackedFiles::count() const
{
    return package_.fileCount();
}

std::string PackedFiles::name(std::int64_t file) const
{
    return package_.fileName(file);
}

std::int64_t PackedFiles::size(std::int64_t file) const
{
    return package_.fileSize(file);
}

std::uint64_t PackedFiles::offset(std::int64_t file) const
{
    const auto known = [this] { return static_cast<std::int64_t>(offsets_.size()); };
    // No file holds more than the largest signed 64-bit number of bytes, so a table whose sizes
    // add up to more is damaged; summing on would wrap round to a small total.
    constexpr auto mostBytes = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The entries held also number the last file whose start is known, so that file's size comes
    // next: sizes 10, 0 and 5 grow the list from 0 to 0, 10, 10, 15.
    while (known() < file) {
        const std::uint64_t taken = bytesTaken(size(known()));
        if (taken > mostBytes - offsets_.back())
            throw platform::Error(damagedConfigMessage(
                programName(), "the sizes of its files add up to more bytes than any file can hold"));
        offsets_.push_back(offsets_.back() + taken);
    }
    // A file number below 1 becomes a huge index, which at() answers with std::out_of_range.
    return offsets_.at(static_cast<std::size_t>(file - 1));
}

std::uint64_t PackedFiles::totalBytes() const
{
    // The start of the file after the last is the total; without files that is file 1's start, 0.
    return offset(static_cast<std::int64_t>(std::max<std::int32_t>(count(), 0)) + 1);
}

const std::optional<ChecksumList>& PackedFiles::checksums() const
{
    try {
        return package_.checksumList();
    } catch (const DamagedChecksumList& damage) {
        throw platform::Error(damagedConfigMessage(package_.programName(), damage.what()));
    }
}

std::string PackedFiles::programName() const
{
    return package_.programName();
}

std::uint64_t bytesTaken(std::int64_t size)
{
    return static_cast<std::uint64_t>(std::max<std::int64_t>(size, 0));
}

bool isFolderEntry(const std::string& name)
{
    return !name.empty() && name.back() == '\\';
}

}  // namespace package

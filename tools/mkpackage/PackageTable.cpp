/*
 * Turns the file table of config.txt into rows with sizes and running offsets, and prints them in
 * columns. A damaged table is still shown as far as it can be: an unreadable size becomes an empty
 * optional, not an error, and the offsets after it and the total become empty too. A count line
 * that is no integer still throws. The printing shows "?" for a size or offset that is empty.
 */
#include "PackageTable.h"

#include "Text.h"
#include "config/FileTable.h"
#include "config/IntegerLine.h"
#include "package/PackageDescription.h"
#include "package/PackedFiles.h"

#include <algorithm>
#include <iomanip>

namespace mkpackage {

namespace {

std::string sizeColumn(const TableEntry& entry)
{
    return entry.size ? std::to_string(*entry.size) : "?";
}

std::string offsetColumn(const TableEntry& entry)
{
    return entry.offset ? std::to_string(*entry.offset) : "?";
}

// What `read` gives, or nothing when a line it needs is not an integer.
template <typename Read>
auto ifReadable(Read read) -> std::optional<decltype(read())>
{
    // Catches the conversion error alone; any other exception passes through.
    try {
        return read();
    } catch (const config::ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string describeLine(std::size_t index)
{
    namespace lines = config::lines;
    std::string role;
    // A file takes two lines, its name and then its size. An index 3 past fileName(1) gives 3 / 2
    // + 1 = 2 and an odd remainder, hence "size of file 2".
    if (index >= lines::fileName(1)) {
        const auto file = std::to_string((index - lines::fileName(1)) / 2 + 1);
        role = ((index - lines::fileName(1)) % 2 == 0 ? "name of file " : "size of file ") + file;
    } else if (index >= lines::FirstShortcut && index <= lines::LastShortcut) {
        role = "shortcut";
    } else {
        static const char* const roles[] = {"program name", "install folder", "note", "group"};
        // roles is indexed by line, so a line that is no count, shortcut or table line must be one
        // of the first four, in this order.
        role = index == lines::FileCount ? "file count" : roles[index];
    }
    return "config.txt " + config::lines::named(index) + " (" + role + ")";
}

PackageTable readTable(const package::PackageDescription& description)
{
    const package::PackedFiles files(description);
    PackageTable table;
    table.count = files.count();
    // Bounded by the lines there are, so that a count of two thousand million costs nothing.
    std::int64_t file = 1;
    // Summed here rather than taken from PackedFiles, whose sum of sizes near the largest would
    // wrap round to a small number.
    std::optional<std::uint64_t> offset = 0;
    for (; file <= table.count && description.hasNameLine(file); ++file) {
        TableEntry entry;
        entry.number = file;
        entry.name = files.name(file);
        entry.sizeLine = description.sizeLine(file);
        entry.size = ifReadable([&] { return files.size(file); });
        entry.offset = offset;
        // Once empty, offset stays empty for the rows that follow: sizes of 10, unreadable and 5
        // give offsets 0, 10 and none. The subtraction cannot wrap, since offset never exceeds
        // MostBytesAFileHolds.
        if (!offset || !entry.size)
            offset.reset();
        else if (package::bytesTaken(*entry.size) > MostBytesAFileHolds - *offset) {
            offset.reset();
            // Keeps the two reasons for an empty total apart for printTable.
            table.pastWhatAFileHolds = true;
        } else
            *offset += package::bytesTaken(*entry.size);
        table.entries.push_back(std::move(entry));
    }
    // file stands one past the last row read. A count of 5 with name lines for 3 files leaves it
    // at 4, so 5 - 3 = 2 are missing; a negative count gives 0.
    table.missingEntries = std::max<std::int64_t>(table.count - (file - 1), 0);
    table.dataBytes = offset;
    return table;
}

void printTable(const PackageTable& table, const std::optional<package::ChecksumList>& checksums, std::ostream& out)
{
    std::size_t sizeWidth = 4;
    std::size_t offsetWidth = 6;
    for (const auto& entry : table.entries) {
        sizeWidth = std::max(sizeWidth, sizeColumn(entry).size());
        offsetWidth = std::max(offsetWidth, offsetColumn(entry).size());
    }
    // A list is only read when it holds one digest per entry of the table.
    const auto digestColumn = [&](std::size_t row) {
        return checksums ? package::hexDigest(checksums->digests.at(row)) + "  " : std::string();
    };
    // Six letters and 60 blanks make 66 columns: the 64 hex digits of a SHA-256 and the two blanks
    // that digestColumn adds.
    const std::string digestHeading = checksums ? "sha256" + std::string(60, ' ') : std::string();
    out << std::setw(static_cast<int>(sizeWidth)) << "size"
        << "  " << std::setw(static_cast<int>(offsetWidth)) << "offset"
        << "  " << digestHeading << "name\n";
    for (std::size_t row = 0; row < table.entries.size(); ++row) {
        const TableEntry& entry = table.entries[row];
        out << std::setw(static_cast<int>(sizeWidth)) << sizeColumn(entry) << "  "
            << std::setw(static_cast<int>(offsetWidth)) << offsetColumn(entry) << "  " << digestColumn(row)
            << quoted(entry.name) << '\n';
    }
    out << counted(static_cast<long long>(table.entries.size()), "file") << ", ";
    if (table.dataBytes)
        out << counted(*table.dataBytes, "byte") << " of data\n";
    else if (table.pastWhatAFileHolds)
        out << "data size unknown: the sizes add up to more than any file holds\n";
    else
        out << "data size unknown: a size line is not an integer\n";
}

}  // namespace mkpackage

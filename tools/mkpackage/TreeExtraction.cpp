/*
 * Prepares the extraction of a package whose table holds folder entries. One function makes the
 * folders in the target; the other rebuilds the list as text without those entries and parses it
 * anew, so that count, table and checksums agree. Both number the table's entries from 1.
 */
#include "TreeExtraction.h"

#include "PackageTable.h"
#include "Refusal.h"
#include "TablePath.h"
#include "Text.h"
#include "config/FileTable.h"
#include "install/SafeName.h"
#include "package/ChecksumList.h"
#include "package/PackageText.h"
#include "package/PackedFiles.h"
#include "platform/Platform.h"

#include <vector>

namespace mkpackage {

using config::lines::fileName;
using config::lines::fileSize;

// `root` must end in "\", since folder names are appended to it as they are.
void makeFolders(const package::PackedFiles& files, platform::Platform& platform, const std::string& root)
{
    std::vector<std::string> folders;
    for (std::int64_t file = 1; file <= files.count(); ++file) {
        const std::string name = files.name(file);
        if (!install::isSafeName(withoutTrailingBackslash(name), install::NameUse::File))
            throw Refusal(describeLine(fileName(file)) + ": the installer refuses the name " + quoted(name) +
                          " with \"Invalid filename\", and nothing was extracted, as such a name could lead out of "
                          "TARGET.");
        const auto needed = foldersOf(name);
        folders.insert(folders.end(), needed.begin(), needed.end());
    }
    // Starts only after every name has passed. Files that share a folder put it in the list
    // repeatedly, hence the check before each is made.
    for (const auto& folder : folders)
        if (!platform.directoryExists(root + folder))
            platform.createDirectory(root + withoutTrailingBackslash(folder));
}

config::ConfigList withoutFolderEntries(const config::ConfigList& list)
{
    const package::PackedFiles files(list);
    const auto checksums = package::readChecksumList(list);
    std::vector<std::string> table;
    std::vector<platform::Sha256Digest> digests;
    for (std::int64_t file = 1; file <= files.count(); ++file) {
        if (isFolderEntry(files.name(file)))
            continue;
        table.push_back(list.line(fileName(file)));
        table.push_back(list.line(fileSize(file)));
        // Digests lie in table order from 0, so entry 1 has digest 0.
        if (checksums)
            digests.push_back(checksums->digests.at(static_cast<std::size_t>(file - 1)));
    }
    // Each kept entry gave two lines, so equality means that nothing was left out.
    if (table.size() == 2 * static_cast<std::size_t>(files.count()))
        return list;

    std::string text;
    for (std::size_t line = 0; line < config::lines::FileCount; ++line)
        text += list.line(line) + "\r\n";
    // With three entries, one of them a folder, the table holds 4 lines and the count becomes 2.
    text += std::to_string(table.size() / 2) + "\r\n";
    for (const auto& line : table)
        text += line + "\r\n";
    if (package::isUtf8Package(list))
        text += package::Utf8Marker + "\r\n";
    if (checksums)
        for (const auto& line : package::checksumLines(digests))
            text += line + "\r\n";
    config::ConfigList filesOnly;
    filesOnly.setText(text);
    return filesOnly;
}

}  // namespace mkpackage

/*
 * Tests the names that config.txt holds against what the installer and Windows accept, and answers
 * in clauses that say why a name would fail. The checks of a single line stop at the first problem
 * found, so a later test can count on what the earlier ones let through. The collision checks walk
 * a whole list instead and describe each clash between its entries.
 */
#include "PackageRules.h"

#include "TablePath.h"
#include "Text.h"
#include "install/FileTableCheck.h"
#include "install/InstallFolderNames.h"
#include "install/SafeName.h"
#include "install/Shortcuts.h"
#include "package/PackedFiles.h"
#include "platform/EntryPath.h"
#include "platform/PathSet.h"
#include "platform/UnicodeCase.h"

#include <map>
#include <set>

namespace mkpackage {

namespace {

using install::NameUse;

const char* const RefusedByInstaller =
    "the installer refuses it with \"Invalid filename\" (no device name such as CON or LPT1, no "
    "\".\" or \"..\", no empty part between \"\\\", no name ending in \".\" or a blank, none of : * ? \" < > | / "
    "and no control character)";

const char* const OneLevelOnly = "the installer creates only the last folder of it, so the install fails unless the "
                                 "others exist on the user's machine";

bool holdsBackslash(const std::string& text)
{
    return text.find('\\') != std::string::npos;
}

// Clauses for every entry whose key, made by `keyOf`, an earlier entry already had.
template <typename KeyOf, typename Describe>
std::vector<std::string> collisions(const std::vector<std::string>& entries, KeyOf keyOf, Describe describe)
{
    std::vector<std::string> clauses;
    std::map<std::string, std::string> firstWithKey;
    for (const auto& entry : entries) {
        // emplace leaves the earlier entry in place when the key is taken, so a third entry with
        // the same key is described against the first, not the second.
        const auto [found, isNew] = firstWithKey.emplace(keyOf(entry), entry);
        if (!isNew)
            clauses.push_back(describe(found->second, entry));
    }
    return clauses;
}

}  // namespace

std::optional<std::string> fileNameProblem(const std::string& name)
{
    // Must come first: front() below needs a name with at least one part.
    if (name.empty())
        return "the name is empty, and the installer refuses it with \"Invalid filename\"";
    if (!install::isSafeName(install::pathOfEntry(name), NameUse::File))
        return std::string(RefusedByInstaller);
    // The installer refuses the install folder's own names before it writes anything.
    if (const auto clash = install::installFolderNameClash(install::pathOfEntry(name)))
        return "it " + *clash + ", and the installer refuses it before it writes anything";
    // The package's own files lie in the folder it is started from, so only a name's first part
    // can stand in their way, as a file or as a folder.
    const std::string top = platform::namesOf(name).front();
    // With only the first part compared, "setup.exe" and "Setup.exe\readme.txt" are refused here,
    // while "bin\setup.exe" passes this test.
    if (platform::sameNameIgnoringCase(top, "installdat.dat") || platform::sameNameIgnoringCase(top, "setup.exe"))
        return "it is the name of one of the package's own files; installed into the package's own folder it would "
               "stand in their place, and the installer stops there with \"Cannot create file\" rather than write "
               "over the package";
    return std::nullopt;
}

std::optional<std::string> installFolderProblem(const std::string& line)
{
    // Also keeps back() and the size() - 1 below from running on an empty string.
    if (line.empty() || line == "\\")
        return "it is empty, so the files would land straight in the folder that the user picks, among whatever is "
               "there";
    if (line.back() != '\\')
        return "it does not end in \"\\\", so the installer would put the files beside the folder, each name run on "
               "from the folder's";
    if (!install::isSafeName(line, NameUse::InstallFolder))
        return std::string(RefusedByInstaller);
    // The closing "\" just required is cut off before the search: "App\" leaves "App" and passes,
    // "Vendor\App\" leaves "Vendor\App" and is refused.
    if (holdsBackslash(line.substr(0, line.size() - 1)))
        return std::string(OneLevelOnly);
    return std::nullopt;
}

std::optional<std::string> groupProblem(const std::string& line)
{
    if (!install::isSafeName(line, NameUse::Group))
        return std::string(RefusedByInstaller);
    // Unlike the install folder's line, a group has no closing "\" to spare, so one anywhere
    // counts.
    if (holdsBackslash(line))
        return std::string(OneLevelOnly);
    return std::nullopt;
}

std::optional<std::string> shortcutProblem(const std::string& target, const std::vector<std::string>& packedNames)
{
    platform::PathSet folders;
    for (const auto& name : packedNames)
        for (const auto& folder : foldersOf(name))
            folders.insert(install::pathOfEntry(folder));
    // Asked ahead of the other tests so that a folder gets this plain reason; further down it
    // would be reported as a bad name or a missing file.
    if (package::isFolderEntry(target) || folders.contains(target))
        return "it names a folder, and a shortcut must name a packed file";
    if (!install::isSafeName(target, NameUse::Shortcut))
        return std::string(RefusedByInstaller);
    // PathSet matches without regard to letter case, so "BIN\App.exe" finds a packed
    // "bin\app.exe".
    if (platform::PathSet(packedNames).contains(target))
        return std::nullopt;
    const auto targetFolders = foldersOf(target);
    // The target is refused either way from here; this only picks the reason. With just
    // "bin\app.exe" packed, "lib\x.exe" is told that its folder is never made, and "bin\x.exe"
    // falls through to the last clause.
    if (!targetFolders.empty() && !folders.contains(install::pathOfEntry(targetFolders.back())))
        return "no entry of the file table makes its folder " + quoted(targetFolders.back()) +
               ", so the shortcut would point into a folder that is never made";
    return "it names no packed file, so the shortcut would point at nothing";
}

std::vector<std::string> nameCollisions(const std::vector<std::string>& names)
{
    // Each path as first met, and whether it was met as a folder.
    platform::PathSet seen;
    // Runs parallel to seen.paths(): one flag is pushed for each path that insert reports as new,
    // so the place it returns indexes both.
    std::vector<bool> seenAsFolder;
    std::set<std::string> reported;
    std::vector<std::string> clauses;
    const auto meet = [&](const std::string& path, bool folder) {
        const auto [place, isNew] = seen.insert(path);
        if (isNew) {
            seenAsFolder.push_back(folder);
            return;
        }
        const std::string& firstSpelling = seen.paths()[place];
        // A pair of spellings is reported once: with "Bin\a", "bin\b" and "bin\c", the folder
        // "bin" clashes with "Bin" twice but yields one clause.
        const bool firstFolder = seenAsFolder[place];
        // A folder is met again for every entry inside it; only another spelling of it is news.
        if ((firstFolder && folder && firstSpelling == path) || !reported.insert(firstSpelling + '\n' + path).second)
            return;
        // Puts the file first in the clause, whichever kind was met first. "bin" followed by
        // "bin\a.txt" gets here with equal spellings, since the test above drops those only when
        // both are folders.
        if (firstFolder != folder)
            clauses.push_back(quoted(folder ? firstSpelling : path) + " is a file and " +
                              quoted((folder ? path : firstSpelling) + "\\") +
                              " a folder of the same name to Windows, which cannot hold both in one folder");
        else if (folder)
            clauses.push_back(quoted(firstSpelling + "\\") + " and " + quoted(path + "\\") +
                              " differ only in letter case; Windows would take them as one folder");
        else
            clauses.push_back(quoted(firstSpelling) + " and " + quoted(path) +
                              " differ only in letter case; Windows would install them over each other");
    };
    // The same spelling twice, a folder entry as much as a file, is one path named twice.
    std::set<std::string> named;
    for (const auto& name : names) {
        // Entries repeated letter for letter are handled here, because meet would describe a
        // repeated file as differing in letter case and pass over a repeated folder.
        if (!named.insert(name).second) {
            if (reported.insert(name).second)
                clauses.push_back(quoted(name) + " is named twice, and the installer refuses a table that names one "
                                                 "path twice");
            continue;
        }
        for (const auto& folder : foldersOf(name))
            meet(install::pathOfEntry(folder), true);
        if (!package::isFolderEntry(name))
            meet(name, false);
    }
    return clauses;
}

std::vector<std::string> linkNameCollisions(const std::vector<std::string>& targets)
{
    const auto linkName = [](const std::string& target) { return install::linkNameFor(platform::nameOf(target)); };
    // The upper-cased link name is the key because the links share the group folder, where Windows
    // ignores case: links that differ in case alone still overwrite each other.
    return collisions(
        targets, [&linkName](const std::string& target) { return platform::upperCaseName(linkName(target)); },
        [&linkName](const std::string& first, const std::string& second) {
            return "the shortcuts to " + quoted(first) + " and " + quoted(second) + " would both be saved as " +
                   quoted(linkName(second)) + ", the second over the first";
        });
}

}  // namespace mkpackage

/*
 * Lists a folder and resolves paths through the wide Windows calls. listFolder brings the folder
 * into the long form, walks the search and hands each find record to listed, which opens what the
 * entry leads to and reads kind, size and final path from there. A listing that fails gives no
 * entries at all, only an error text, while a single entry that cannot be opened stays in the list
 * with less known of it. Entry paths keep the long prefix, which shown takes off again.
 */
#include "SourceListing.h"

#include "HostFiles.h"
#include "WindowsErrors.h"
#include "platform/StartsWith.h"
#include "platform/win32/Handles.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <vector>

namespace mkpackage::host {

namespace fs = std::filesystem;

namespace {

using platform::win32::FileHandle;
using platform::win32::FindHandle;

const std::wstring LongPrefix = L"\\\\?\\";
const std::wstring LongUncPrefix = L"\\\\?\\UNC\\";

// The "\\?\" form of `path`, which the wide calls take at any length. That form is taken as it
// is, so the path is made whole (absolute, "." and ".." resolved) first.
std::wstring longForm(const fs::path& path)
{
    const std::wstring given = path.wstring();
    if (platform::startsWith(given, LongPrefix))
        return given;
    // Without a buffer the call answers with the length needed, or 0 on failure. The buffer has at
    // least one element even then, and a failure gives the path back as it came.
    const DWORD length = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::vector<wchar_t> full(length + 1);
    if (length == 0 || GetFullPathNameW(given.c_str(), length + 1, full.data(), nullptr) == 0)
        return given;
    const std::wstring whole(full.data());
    // A network path needs its own prefix in place of its two leading backslashes:
    // "\\server\share" becomes "\\?\UNC\server\share".
    if (platform::startsWith(whole, L"\\\\"))
        return LongUncPrefix + whole.substr(2);
    return LongPrefix + whole;
}

// What `path` leads to, every link on the way followed; for a folder too (the backup flag).
HANDLE openFollowing(const std::wstring& path, DWORD access)
{
    // Sharing reading, writing and deleting keeps this open from failing on a file that another
    // program is writing, as long as that program shares it too.
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<fs::path> finalPathOf(HANDLE handle)
{
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD length = GetFinalPathNameByHandleW(handle, nullptr, 0, flags);
    if (length == 0)
        return std::nullopt;
    std::vector<wchar_t> text(length + 1);
    if (GetFinalPathNameByHandleW(handle, text.data(), length + 1, flags) == 0)
        return std::nullopt;
    return fs::path(std::wstring(text.data()));
}

// The reserved field holds a reparse tag only when the attribute is set, so both are tested.
// Symbolic links and mount points (junctions among them) count as links; other reparse points are
// treated as ordinary files or folders.
bool isLink(const WIN32_FIND_DATAW& found)
{
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

ListedEntry listed(const std::wstring& folder, const WIN32_FIND_DATAW& found)
{
    ListedEntry entry;
    const std::wstring path = folder + found.cFileName;
    entry.name = platform::win32::utf8(found.cFileName);
    entry.path = fs::path(path);
    entry.link = isLink(found);
    entry.hidden = (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
    // Asking for the attributes alone can succeed where reading the contents is refused, so a file
    // can be listed with its size and still not be readable.
    const FileHandle target(openFollowing(path, FILE_READ_ATTRIBUTES));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!target || !GetFileInformationByHandle(target.get(), &information)) {
        // A link that leads nowhere, or an entry this user may not open: judged by what the
        // listing says of it.
        if (!entry.link)
            entry.kind = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? ListedEntry::Kind::Folder
                                                                                  : ListedEntry::Kind::File;
        return entry;
    }
    entry.final = finalPathOf(target.get());
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        entry.kind = ListedEntry::Kind::Folder;
    } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0) {
        entry.kind = ListedEntry::Kind::File;
        // The high half is widened before the shift, which a 32-bit value could not take. A high
        // half of 1 and a low half of 0 give 4294967296 bytes.
        entry.size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
        // Tried by really opening the file for reading, so missing rights and a program that does
        // not share the file both count as unreadable.
        entry.readable = static_cast<bool>(FileHandle(openFollowing(path, GENERIC_READ)));
    }
    return entry;
}

}  // namespace

std::optional<std::vector<ListedEntry>> listFolder(const fs::path& folder, std::string& error)
{
    std::wstring base = longForm(folder);
    if (base.back() != L'\\')
        base += L'\\';
    WIN32_FIND_DATAW found{};
    const FindHandle search(
        FindFirstFileExW((base + L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
    if (!search) {
        error = reasonOf(lastErrno());
        return std::nullopt;
    }
    std::vector<ListedEntry> entries;
    // The first entry came with the opening of the search, so it is handled before the next is
    // asked for.
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back(listed(base, found));
    } while (FindNextFileW(search.get(), &found));
    // FindNextFileW returns false at the end and on a failure alike; only the error code tells
    // them apart. After a failure the entries gathered so far are dropped, so that a partial list
    // is not taken for the whole folder.
    const DWORD ended = GetLastError();
    if (ended != ERROR_NO_MORE_FILES) {
        error = reasonOf(errnoOf(ended));
        return std::nullopt;
    }
    return entries;
}

bool isFolder(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(longForm(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<fs::path> finalPath(const fs::path& path)
{
    const FileHandle target(openFollowing(longForm(path), FILE_READ_ATTRIBUTES));
    if (!target)
        return std::nullopt;
    return finalPathOf(target.get());
}

std::string shown(const fs::path& path)
{
    const std::wstring text = path.wstring();
    // The network prefix begins with the plain one, so it has to be tested first; otherwise
    // "\\?\UNC\server\share" would come out as "UNC\server\share" instead of "\\server\share".
    if (platform::startsWith(text, LongUncPrefix))
        return "\\\\" + fs::path(text.substr(LongUncPrefix.size())).u8string();
    if (platform::startsWith(text, LongPrefix))
        return fs::path(text.substr(LongPrefix.size())).u8string();
    return path.u8string();
}

}  // namespace mkpackage::host

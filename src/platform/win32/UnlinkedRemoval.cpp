#include "platform/win32/UnlinkedRemoval.h"

#include "platform/UnicodeCase.h"
#include "platform/EntryPath.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/SystemString.h"
#include "platform/win32/Win32File.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace platform::win32 {

// How to remove a file or folder without following a link in its place:
// 1. CreateFile with FILE_FLAG_OPEN_REPARSE_POINT opens a symbolic link or a junction itself,
//    not what it points to, and FILE_FLAG_BACKUP_SEMANTICS lets it open a folder. DELETE access
//    is what deleting through the handle needs.
// 2. The handle's attributes tell a reparse point (FILE_ATTRIBUTE_REPARSE_POINT) and a folder.
// 3. GetFileAttributes does not follow a link either: it reports the link's own attributes,
//    FILE_ATTRIBUTE_REPARSE_POINT among them. Wine 8 reports a host's symbolic link to a folder
//    that way, although a handle opened on it has followed the link; so both are asked.
// 4. Opening a path leaves only its last name unfollowed: a junction at any folder on the way is
//    followed. So the removal walks down from the root, opening one more name each time and
//    refusing it when it is a link. GetFinalPathNameByHandle gives the path that each handle
//    really reached, every link on the way resolved: its last name must be the name given and
//    its folder, by identity, the folder that the walk checked just before. That chain is
//    checked on open handles, so a folder swapped for a junction between two steps is found
//    too. Links above the root are allowed: the system's own folders may lie behind them.
//    (Wine 8 follows a host's symbolic link to a file without reporting it, which this finds.)
// 5. SetFileInformationByHandle with FileDispositionInfo deletes what the handle holds once it
//    is closed, never another file that a rename put at the path meanwhile. It refuses a
//    read-only file with ERROR_ACCESS_DENIED and a folder with anything in it with
//    ERROR_DIR_NOT_EMPTY, as DeleteFile and RemoveDirectory do.

namespace {

constexpr DWORD EveryShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD UnfollowedEntry = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;

FileHandle openUnfollowed(const std::string& path, DWORD access)
{
    FileHandle handle(
        CreateFileW(wide(path).c_str(), access, EveryShareMode, nullptr, OPEN_EXISTING, UnfollowedEntry, nullptr));
    if (!handle)
        throwLastError();
    return handle;
}

DWORD attributesOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        throwLastError();
    return information.dwFileAttributes;
}

// A folder's path without its closing "\", but for a root ("C:\"): with it, the system looks the
// path up through a link at the folder's place, as Wine 8 does for a host's symbolic link.
std::string withoutClosingSeparator(const std::string& folder)
{
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':')
        return folder.substr(0, folder.size() - 1);
    return folder;
}

// Refuses the entry at `path`, open as `handle`, when either way of asking calls it a link.
void refuseLink(const std::string& path, HANDLE handle)
{
    const DWORD byPath = GetFileAttributesW(wide(path).c_str());
    const bool linkByPath = byPath != INVALID_FILE_ATTRIBUTES && (byPath & FILE_ATTRIBUTE_REPARSE_POINT);
    if (linkByPath || (attributesOf(handle) & FILE_ATTRIBUTE_REPARSE_POINT))
        throwSystemError(ERROR_ACCESS_DENIED);
}

// The folder that the path of `handle` really lies in, as the system names it ("\\?\C:\..."),
// when its last name is `name`; refused otherwise.
std::string finalFolderOf(HANDLE handle, const std::string& name)
{
    const auto path = systemString([&](wchar_t* buffer, DWORD size) {
        return GetFinalPathNameByHandleW(handle, buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    });
    if (!path)
        throwLastError();
    const auto slash = path->rfind('\\');
    if (slash == std::string::npos || !sameNameIgnoringCase(path->substr(slash + 1), name))
        throwSystemError(ERROR_ACCESS_DENIED);
    // A root keeps its "\": "\\?\C:" alone names the volume, not its root folder.
    const bool root = slash > 0 && (*path)[slash - 1] == ':';
    return path->substr(0, root ? slash + 1 : slash);
}

// Refuses `entry`, reached by the name `name`, unless it lies in the folder that `folder` holds.
void requireDirectlyIn(HANDLE entry, const std::string& name, HANDLE folder)
{
    const FileHandle reached = openUnfollowed(finalFolderOf(entry, name), FILE_READ_ATTRIBUTES);
    if (identityOf(reached.get()) != identityOf(folder))
        throwSystemError(ERROR_ACCESS_DENIED);
}

// The folder or file that the first `count` names of `names` lead to from `root`, opened in turn
// with a link refused at `root` or at any of them; nothing when one of them is missing.
std::optional<FileHandle> walkUnlinked(const std::string& root, const std::vector<std::string>& names,
                                       std::size_t count)
{
    std::string walked = withoutClosingSeparator(root);
    FileHandle reached = openUnfollowed(walked, FILE_READ_ATTRIBUTES);
    refuseLink(walked, reached.get());
    for (std::size_t i = 0; i < count; ++i) {
        walked = entryPath(walked, names[i]);
        HANDLE next = CreateFileW(wide(walked).c_str(), FILE_READ_ATTRIBUTES, EveryShareMode, nullptr, OPEN_EXISTING,
                                  UnfollowedEntry, nullptr);
        if (next == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return std::nullopt;
            throwSystemError(error);
        }
        FileHandle opened(next);
        refuseLink(walked, opened.get());
        requireDirectlyIn(opened.get(), names[i], reached.get());
        reached = std::move(opened);
    }
    return reached;
}

}  // namespace

void removeUnlinked(const std::string& root, const std::string& path, EntryKind kind)
{
    const std::vector<std::string> names = plainNamesOf(path);
    const std::string entryAt = entryPath(root, path);
    const FileHandle entry = openUnfollowed(entryAt, DELETE | FILE_READ_ATTRIBUTES);
    refuseLink(entryAt, entry.get());
    const bool isFolder = (attributesOf(entry.get()) & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (kind == EntryKind::File && isFolder)
        throwSystemError(ERROR_ACCESS_DENIED);
    if (kind == EntryKind::Folder && !isFolder)
        throwSystemError(ERROR_DIRECTORY);

    const auto folder = walkUnlinked(root, names, names.size() - 1);
    if (!folder)
        throwSystemError(ERROR_PATH_NOT_FOUND);
    requireDirectlyIn(entry.get(), names.back(), folder->get());

    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!SetFileInformationByHandle(entry.get(), FileDispositionInfo, &disposition, sizeof disposition))
        throwLastError();
}

void requireNoLinkBelow(const std::string& root, const std::string& path)
{
    const std::vector<std::string> names = plainNamesOf(path);
    walkUnlinked(root, names, names.size());
}

}  // namespace platform::win32

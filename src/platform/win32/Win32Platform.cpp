#include "platform/win32/Win32Platform.h"

#include "platform/AsciiCase.h"
#include "platform/win32/CngSha256.h"
#include "platform/win32/RestartSession.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SelfRemoval.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/SystemString.h"
#include "platform/win32/UnlinkedRemoval.h"
#include "platform/win32/Registry.h"
#include "platform/win32/Win32File.h"
#include "platform/win32/Win32ShellLink.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string_view>

namespace platform::win32 {

namespace {

HKEY keyOf(RegistryHive hive)
{
    return isMachineHive(hive) ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// The machine's hive in the view that `hive` names: the 64-bit one, or the process's own.
REGSAM viewOf(RegistryHive hive)
{
    return hive == RegistryHive::LocalMachine64 ? KEY_WOW64_64KEY : 0;
}

bool startsWithDrive(const std::string& path)
{
    return path.size() >= 2 && lowerAscii(path[0]) >= 'a' && lowerAscii(path[0]) <= 'z' && path[1] == ':';
}

// How Windows keeps a current directory per drive:
// 1. A process has one current directory. Each other drive's is kept in a hidden environment
//    variable named "=X:" (X the upper-case letter).
// 2. SetCurrentDirectory resolves a drive-relative path ("d:", "d:folder") against the current
//    directory when it is on that drive, else against the drive's variable, else its root.
// 3. SetCurrentDirectory never writes those variables; the command shell and the C runtime do.
//    So each change records the directory being left, and a later "d:" comes back to it.
void rememberDriveDirectory(const std::string& directory)
{
    if (!startsWithDrive(directory))
        return;
    const wchar_t name[] = {L'=', static_cast<wchar_t>(upperAscii(directory[0])), L':', L'\0'};
    if (!SetEnvironmentVariableW(name, wide(directory).c_str()))
        throwLastError();
}

// "C:\" already ends in a separator, and "d:*" lists the drive's current directory as "d:"
// names it; every other directory needs a "\" before the wildcard.
std::string everythingIn(const std::string& directory)
{
    const bool ready = !directory.empty() && std::string_view("\\/:").find(directory.back()) != std::string_view::npos;
    return directory + (ready ? "*" : "\\*");
}

bool isDotEntry(const wchar_t* name)
{
    return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0;
}

}  // namespace

Win32Platform::Win32Platform(unsigned codePage) : codePage_(codePage)
{
}
Win32Platform::~Win32Platform() = default;

std::string Win32Platform::currentDirectory()
{
    const auto directory = systemString([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
    if (!directory)
        throwLastError();
    return *directory;
}

void Win32Platform::setCurrentDirectory(const std::string& path)
{
    rememberDriveDirectory(currentDirectory());
    if (!SetCurrentDirectoryW(wide(path).c_str()))
        throwLastError();
}

void Win32Platform::createDirectory(const std::string& path)
{
    if (!CreateDirectoryW(widePath(path).c_str(), nullptr))
        throwLastError();
}

std::optional<std::uint32_t> Win32Platform::attributes(const std::string& path)
{
    const DWORD found = GetFileAttributesW(wide(path).c_str());
    if (found == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return found;
}

// How GetDiskFreeSpaceEx really behaves:
// 1. It wants a directory, not a file: given a file's path it fails.
// 2. Any directory on the volume will do, not only the root; a volume mounted in a folder
//    reports its own space, which the root of the drive letter would not.
// 3. The figure for the caller honours disk quotas, so it can be less than the volume's free
//    bytes; it is 64 bits wide, unlike GetDiskFreeSpace's sectors and clusters.
std::optional<std::uint64_t> Win32Platform::freeSpace(const std::string& directory)
{
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(wide(directory).c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return available.QuadPart;
}

std::vector<char> Win32Platform::drives()
{
    const DWORD present = GetLogicalDrives();
    std::vector<char> letters;
    for (int index = 0; index < 26; ++index) {
        if (present & (DWORD{1} << index))
            letters.push_back(static_cast<char>('a' + index));
    }
    return letters;
}

namespace {

// How FindFirstFile really lists a folder:
// 1. A folder lists itself as "." and its parent as "..", except at a drive root, which has
//    neither; so an empty root fails with ERROR_FILE_NOT_FOUND instead of listing two entries.
// 2. The entries come in the file system's own order, which is not alphabetical on FAT.
// Names of the entries of `directory` that `wanted` takes, sorted; empty when it cannot be read.
template <typename Wanted>
std::vector<std::string> entriesOf(const std::string& directory, Wanted wanted)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry;
    const FindHandle search(FindFirstFileW(wide(everythingIn(directory)).c_str(), &entry));
    if (!search)
        return names;
    do {
        if (!isDotEntry(entry.cFileName) && wanted(entry))
            names.push_back(utf8(entry.cFileName));
    } while (FindNextFileW(search.get(), &entry));
    std::sort(names.begin(), names.end(), lessIgnoringAsciiCase);
    return names;
}

}  // namespace

std::vector<std::string> Win32Platform::subdirectories(const std::string& directory)
{
    return entriesOf(directory, [](const WIN32_FIND_DATAW& entry) {
        return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    });
}

std::vector<std::string> Win32Platform::directoryEntries(const std::string& directory)
{
    return entriesOf(directory, [](const WIN32_FIND_DATAW&) { return true; });
}

std::unique_ptr<ReadableFile> Win32Platform::openForReading(const std::string& path)
{
    return openFile(path, GENERIC_READ, OPEN_EXISTING);
}

// How to learn which file a path names without touching it:
// 1. CreateFile with no data access (FILE_READ_ATTRIBUTES only) opens even a file that others
//    hold open, when every share mode is granted; it reads and changes nothing.
// 2. FILE_FLAG_BACKUP_SEMANTICS lets the same call open a folder.
// 3. The volume's serial number and the file index from GetFileInformationByHandle name the
//    file whatever path reached it: a short 8.3 name, other letter case, "..", or a junction.
std::optional<FileIdentity> Win32Platform::identity(const std::string& path)
{
    const win32::FileHandle handle(CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle)
        return std::nullopt;
    return win32::identityOf(handle.get());
}

// GetModuleFileName does not follow systemString's rule: a buffer too small gets the name cut
// short and its own size back, so a full buffer means "try a larger one".
std::optional<std::string> Win32Platform::programFile()
{
    std::vector<wchar_t> buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            win32::throwLastError();
        if (length < buffer.size())
            return utf8(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::unique_ptr<WritableFile> Win32Platform::createFile(const std::string& path)
{
    return openFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
}

// CREATE_NEW fails with ERROR_FILE_EXISTS (80) when the name is taken, which IoError carries.
std::unique_ptr<WritableFile> Win32Platform::createNewFile(const std::string& path)
{
    return openFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
}

// GetTempPath takes TMP, then TEMP, then USERPROFILE, then the Windows folder; the result
// always ends in "\".
std::string Win32Platform::temporaryDirectory()
{
    const auto directory = systemString([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
    if (!directory)
        throwLastError();
    return *directory;
}

LocalTime Win32Platform::localTime()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

void Win32Platform::removeFile(const std::string& path)
{
    if (!DeleteFileW(widePath(path).c_str()))
        throwLastError();
}

std::unique_ptr<Sha256> Win32Platform::createSha256()
{
    if (!sha256_)
        sha256_ = std::make_unique<CngSha256Provider>();
    return sha256_->create();
}

std::unique_ptr<ShellLink> Win32Platform::createShellLink()
{
    return win32::createShellLink();
}

void Win32Platform::removeDirectory(const std::string& path)
{
    if (!RemoveDirectoryW(widePath(path).c_str()))
        throwLastError();
}

void Win32Platform::writeRegistryString(RegistryHive hive, const std::string& key, const std::string& valueName,
                                        const std::string& text)
{
    win32::writeRegistryString(keyOf(hive), key, valueName, text, viewOf(hive));
}

void Win32Platform::writeRegistryNumber(RegistryHive hive, const std::string& key, const std::string& valueName,
                                        std::uint32_t number)
{
    win32::writeRegistryNumber(keyOf(hive), key, valueName, number, viewOf(hive));
}

std::optional<std::string> Win32Platform::readRegistryString(RegistryHive hive, const std::string& key,
                                                             const std::string& valueName)
{
    return readExistingRegistryString(keyOf(hive), key, valueName, viewOf(hive));
}

void Win32Platform::removeRegistryKey(RegistryHive hive, const std::string& key)
{
    win32::removeRegistryKey(keyOf(hive), key, viewOf(hive));
}

bool Win32Platform::removeRegistryValue(RegistryHive hive, const std::string& key, const std::string& valueName)
{
    return win32::removeRegistryValue(keyOf(hive), key, valueName, viewOf(hive));
}

std::vector<std::string> Win32Platform::registrySubkeys(RegistryHive hive, const std::string& key)
{
    return win32::registrySubkeys(keyOf(hive), key, viewOf(hive));
}

void Win32Platform::removeFileIn(const std::string& root, const std::string& path)
{
    removeUnlinked(root, path, EntryKind::File);
}

void Win32Platform::removeFolderIn(const std::string& root, const std::string& path)
{
    removeUnlinked(root, path, EntryKind::Folder);
}

void Win32Platform::requireNoLinkBelow(const std::string& root, const std::string& path)
{
    win32::requireNoLinkBelow(root, path);
}

void Win32Platform::removeProgramAfterExit()
{
    const auto program = programFile();
    startRemovalHelper(*program, temporaryDirectory());
}

}  // namespace platform::win32

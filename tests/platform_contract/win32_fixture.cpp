#include "PlatformUnderTest.h"

#include "platform/win32/Handles.h"
#include "platform/win32/SystemString.h"
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::win32::FileHandle;
using platform::win32::FindHandle;
using platform::win32::RegistryKey;
using platform::win32::systemString;

// The fixture's own failures are the test's, not the platform's: they name the call and the
// system's error number.
[[noreturn]] void fail(const std::string& call, DWORD error = GetLastError())
{
    throw std::runtime_error(call + " failed with error " + std::to_string(error));
}

void check(BOOL succeeded, const char* call)
{
    if (!succeeded)
        fail(call);
}

void checkStatus(LSTATUS status, const char* call)
{
    if (status != ERROR_SUCCESS)
        fail(call, static_cast<DWORD>(status));
}

std::string temporaryFolder()
{
    const auto folder = systemString([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
    if (!folder)
        fail("GetTempPathA");
    // The temporary folder may be given in short 8.3 names ("RUNNER~1"); tests compare paths
    // with what the system reports for them, so use the long form.
    const auto longForm =
        systemString([&](char* buffer, DWORD size) { return GetLongPathNameA(folder->c_str(), buffer, size); });
    return longForm.value_or(*folder);
}

void removeTree(const std::string& folder)
{
    WIN32_FIND_DATAA entry;
    const FindHandle search(FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (search) {
        do {
            const std::string name = entry.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + "\\" + name;
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA(path.c_str());
            else if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                RemoveDirectoryA(path.c_str());  // A link to elsewhere: its contents are not ours.
            else
                removeTree(path);
        } while (FindNextFileA(search.get(), &entry));
    }
    RemoveDirectoryA(folder.c_str());
}

// A new, empty folder under the user's temporary folder, removed with its contents at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const std::string parent = temporaryFolder();
        for (unsigned attempt = 0;; ++attempt) {
            path_ = parent + "contract-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
            if (CreateDirectoryA(path_.c_str(), nullptr))
                return;
            if (GetLastError() != ERROR_ALREADY_EXISTS)
                fail("CreateDirectoryA " + path_);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { removeTree(path_); }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The process's current directory and each drive's remembered one (the "=X:" environment
// variables), put back at the end so that one test's moves cannot steer the next.
class SavedDirectories {
public:
    SavedDirectories()
    {
        const auto current = systemString([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
        if (!current)
            fail("GetCurrentDirectoryA");
        current_ = *current;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const std::string name = std::string("=") + letter + ":";
            drives_.emplace_back(name, systemString([&](char* buffer, DWORD size) {
                                     return GetEnvironmentVariableA(name.c_str(), buffer, size);
                                 }));
        }
    }
    SavedDirectories(const SavedDirectories&) = delete;
    SavedDirectories& operator=(const SavedDirectories&) = delete;
    ~SavedDirectories()
    {
        SetCurrentDirectoryA(current_.c_str());
        for (const auto& [name, value] : drives_)
            SetEnvironmentVariableA(name.c_str(), value ? value->c_str() : nullptr);
    }

private:
    std::string current_;
    std::vector<std::pair<std::string, std::optional<std::string>>> drives_;
};

// A registry value as stored: its type and bytes.
struct StoredValue {
    DWORD type;
    std::string bytes;
};

std::optional<StoredValue> readValue(HKEY key, const std::string& valueName)
{
    DWORD type = REG_NONE;
    DWORD size = 0;
    const LSTATUS found = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size);
    if (found == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    checkStatus(found, "RegQueryValueExA");
    StoredValue value{type, std::string(size, '\0')};
    checkStatus(
        RegQueryValueExA(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.bytes.data()), &size),
        "RegQueryValueExA");
    value.bytes.resize(size);
    return value;
}

void writeValue(const std::string& keyPath, const std::string& valueName, const std::optional<StoredValue>& value)
{
    RegistryKey key;
    if (value) {
        checkStatus(RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_SET_VALUE, nullptr, key.receive(), nullptr),
                    "RegCreateKeyExA");
        checkStatus(RegSetValueExA(key.get(), valueName.c_str(), 0, value->type,
                                   reinterpret_cast<const BYTE*>(value->bytes.data()),
                                   static_cast<DWORD>(value->bytes.size())),
                    "RegSetValueExA");
        return;
    }
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_SET_VALUE, key.receive()) != ERROR_SUCCESS)
        return;
    const LSTATUS deleted = RegDeleteValueA(key.get(), valueName.c_str());
    if (deleted != ERROR_FILE_NOT_FOUND)
        checkStatus(deleted, "RegDeleteValueA");
}

// The first key along `keyPath` ("a\b\c": "a", "a\b", "a\b\c") that does not exist yet, or
// nothing when the whole path does.
std::optional<std::string> firstMissingKey(const std::string& keyPath)
{
    for (std::size_t end = 0; end != std::string::npos;) {
        end = keyPath.find('\\', end + 1);
        const std::string prefix = keyPath.substr(0, end);
        RegistryKey key;
        const LSTATUS opened = RegOpenKeyExA(HKEY_CURRENT_USER, prefix.c_str(), 0, KEY_READ, key.receive());
        if (opened == ERROR_FILE_NOT_FOUND)
            return prefix;
        checkStatus(opened, "RegOpenKeyExA");
    }
    return std::nullopt;
}

// Values the test arranged under HKEY_CURRENT_USER, put back at the end as they were found:
// keys that the fixture created are deleted, values it replaced are restored.
class RegistryChanges {
public:
    RegistryChanges() = default;
    RegistryChanges(const RegistryChanges&) = delete;
    RegistryChanges& operator=(const RegistryChanges&) = delete;
    ~RegistryChanges()
    {
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
            try {
                if (change->createdKey)
                    RegDeleteTreeA(HKEY_CURRENT_USER, change->createdKey->c_str());
                else
                    writeValue(change->keyPath, change->valueName, change->before);
            } catch (const std::exception&) {
                // Best effort: the scratch registry of a test run is not worth failing the run.
            }
        }
    }

    void set(const std::string& keyPath, const std::string& valueName, const std::optional<StoredValue>& value)
    {
        Change change{keyPath, valueName, firstMissingKey(keyPath), std::nullopt};
        if (!change.createdKey) {
            RegistryKey key;
            checkStatus(RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, key.receive()), "RegOpenKeyExA");
            change.before = readValue(key.get(), valueName);
        }
        changes_.push_back(change);
        writeValue(keyPath, valueName, value);
    }

private:
    struct Change {
        std::string keyPath;
        std::string valueName;
        std::optional<std::string> createdKey;
        std::optional<StoredValue> before;
    };
    std::vector<Change> changes_;
};

StoredValue stringValue(const std::string& text)
{
    return {REG_SZ, text + '\0'};
}

StoredValue numberValue(unsigned number)
{
    const DWORD dword = number;
    return {REG_DWORD, std::string(reinterpret_cast<const char*>(&dword), sizeof dword)};
}

class Win32PlatformUnderTest final : public PlatformUnderTest {
public:
    platform::Platform& platform() override { return platform_; }

    std::string scratch() override { return scratch_.path(); }

    void writeFile(const std::string& path, const std::string& bytes) override
    {
        const FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            fail("CreateFileA " + path);
        DWORD written = 0;
        check(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr), "WriteFile");
        if (written != bytes.size())
            fail("WriteFile " + path, ERROR_DISK_FULL);
    }

    std::optional<std::string> readFile(const std::string& path) override
    {
        const FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return std::nullopt;
            fail("CreateFileA " + path, error);
        }
        LARGE_INTEGER size;
        check(GetFileSizeEx(file.get(), &size), "GetFileSizeEx");
        std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD read = 0;
        check(ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr), "ReadFile");
        bytes.resize(read);
        return bytes;
    }

    void makeReadOnly(const std::string& path) override
    {
        check(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY), "SetFileAttributesA");
    }

    void setRegistryValue(const std::string& key, const std::string& subkey, const std::string& valueName,
                          std::optional<std::string> text, std::optional<unsigned> number) override
    {
        std::optional<StoredValue> value;
        if (text)
            value = stringValue(*text);
        else if (number)
            value = numberValue(*number);
        registry_.set(subkey.empty() ? key : key + "\\" + subkey, valueName, value);
    }

    // Windows lets a user make symbolic links only with a privilege or in developer mode. Wine 8
    // makes none: its CreateSymbolicLink succeeds without making anything (and it refuses
    // junctions with ERROR_NOT_SUPPORTED), so the link is looked for after it is made.
    bool makeLink(const std::string& link, const std::string& target, bool folder) override
    {
        const DWORD flags = (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
        if (!CreateSymbolicLinkA(link.c_str(), target.c_str(), flags))
            return false;
        const DWORD made = GetFileAttributesA(link.c_str());
        return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_REPARSE_POINT);
    }

    // Windows offers no way to shrink a drive for one test without administrator rights.
    bool limitWritableBytes(std::uint64_t) override { return false; }

private:
    // Destroyed in reverse order: the current directory leaves the scratch folder before the
    // folder is removed, since Windows does not remove a process's current directory.
    ScratchFolder scratch_;
    SavedDirectories savedDirectories_;
    RegistryChanges registry_;
    platform::win32::Win32Platform platform_;
};

}  // namespace

std::unique_ptr<PlatformUnderTest> makePlatformUnderTest()
{
    return std::make_unique<Win32PlatformUnderTest>();
}

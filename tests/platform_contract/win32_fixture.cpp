#include "PlatformUnderTest.h"

#include "platform/win32/ComPtr.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemString.h"
#include "platform/win32/Win32MachineScopes.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideText.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::win32::ComPtr;
using platform::win32::FileHandle;
using platform::win32::FindHandle;
using platform::win32::RegistryKey;
using platform::win32::systemString;
using platform::win32::utf8;
using platform::win32::wide;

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

void checkResult(HRESULT result, const char* call)
{
    if (FAILED(result))
        fail(call, static_cast<DWORD>(result));
}

void checkStatus(LSTATUS status, const char* call)
{
    if (status != ERROR_SUCCESS)
        fail(call, static_cast<DWORD>(status));
}

std::string temporaryFolder()
{
    const auto folder = systemString([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
    if (!folder)
        fail("GetTempPathW");
    // The temporary folder may be given in short 8.3 names ("RUNNER~1"); tests compare paths
    // with what the system reports for them, so use the long form.
    const auto longForm = systemString(
        [&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(wide(*folder).c_str(), buffer, size); });
    return longForm.value_or(*folder);
}

void removeTree(const std::string& folder)
{
    WIN32_FIND_DATAW entry;
    const FindHandle search(FindFirstFileW(wide(folder + "\\*").c_str(), &entry));
    if (search) {
        do {
            const std::string name = utf8(entry.cFileName);
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + "\\" + name;
            SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW(wide(path).c_str());
            else if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                RemoveDirectoryW(wide(path).c_str());  // A link to elsewhere: its contents are not ours.
            else
                removeTree(path);
        } while (FindNextFileW(search.get(), &entry));
    }
    RemoveDirectoryW(wide(folder).c_str());
}

// A new, empty folder under the user's temporary folder, removed with its contents at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const std::string parent = temporaryFolder();
        for (unsigned attempt = 0;; ++attempt) {
            path_ = parent + "contract-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
            if (CreateDirectoryW(wide(path_).c_str(), nullptr))
                return;
            if (GetLastError() != ERROR_ALREADY_EXISTS)
                fail("CreateDirectoryW " + path_);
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
        const auto current =
            systemString([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
        if (!current)
            fail("GetCurrentDirectoryW");
        current_ = *current;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const std::string name = std::string("=") + letter + ":";
            drives_.emplace_back(name, systemString([&](wchar_t* buffer, DWORD size) {
                                     return GetEnvironmentVariableW(wide(name).c_str(), buffer, size);
                                 }));
        }
    }
    SavedDirectories(const SavedDirectories&) = delete;
    SavedDirectories& operator=(const SavedDirectories&) = delete;
    ~SavedDirectories()
    {
        SetCurrentDirectoryW(wide(current_).c_str());
        for (const auto& [name, value] : drives_)
            SetEnvironmentVariableW(wide(name).c_str(), value ? wide(*value).c_str() : nullptr);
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
    const LSTATUS found = RegQueryValueExW(key, wide(valueName).c_str(), nullptr, &type, nullptr, &size);
    if (found == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    checkStatus(found, "RegQueryValueExW");
    StoredValue value{type, std::string(size, '\0')};
    checkStatus(RegQueryValueExW(key, wide(valueName).c_str(), nullptr, &type,
                                 reinterpret_cast<BYTE*>(value.bytes.data()), &size),
                "RegQueryValueExW");
    value.bytes.resize(size);
    return value;
}

void writeValue(const std::string& keyPath, const std::string& valueName, const std::optional<StoredValue>& value)
{
    RegistryKey key;
    if (value) {
        checkStatus(RegCreateKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_SET_VALUE, nullptr, key.receive(), nullptr),
                    "RegCreateKeyExW");
        checkStatus(RegSetValueExW(key.get(), wide(valueName).c_str(), 0, value->type,
                                   reinterpret_cast<const BYTE*>(value->bytes.data()),
                                   static_cast<DWORD>(value->bytes.size())),
                    "RegSetValueExW");
        return;
    }
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, KEY_SET_VALUE, key.receive()) != ERROR_SUCCESS)
        return;
    const LSTATUS deleted = RegDeleteValueW(key.get(), wide(valueName).c_str());
    if (deleted != ERROR_FILE_NOT_FOUND)
        checkStatus(deleted, "RegDeleteValueW");
}

// The first key along `keyPath` ("a\b\c": "a", "a\b", "a\b\c") that does not exist yet, or
// nothing when the whole path does.
std::optional<std::string> firstMissingKey(const std::string& keyPath)
{
    for (std::size_t end = 0; end != std::string::npos;) {
        end = keyPath.find('\\', end + 1);
        const std::string prefix = keyPath.substr(0, end);
        RegistryKey key;
        const LSTATUS opened = RegOpenKeyExW(HKEY_CURRENT_USER, wide(prefix).c_str(), 0, KEY_READ, key.receive());
        if (opened == ERROR_FILE_NOT_FOUND)
            return prefix;
        checkStatus(opened, "RegOpenKeyExW");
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
                    RegDeleteTreeW(HKEY_CURRENT_USER, wide(*change->createdKey).c_str());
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
            checkStatus(RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, KEY_READ, key.receive()),
                        "RegOpenKeyExW");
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

// The text in UTF-16 with its closing NUL, as the wide calls store a string.
StoredValue stringValue(const std::string& text)
{
    const auto units = wide(text);
    const auto* bytes = reinterpret_cast<const char*>(units.c_str());
    return {REG_SZ, std::string(bytes, (units.length() + 1) * sizeof(wchar_t))};
}

StoredValue numberValue(unsigned number)
{
    const DWORD dword = number;
    return {REG_DWORD, std::string(reinterpret_cast<const char*>(&dword), sizeof dword)};
}

class Win32PlatformUnderTest final : public PlatformUnderTest {
public:
    platform::Platform& platform() override { return platform_; }

    platform::MachineScopes& machine() override { return machine_; }

    std::string scratch() override { return scratch_.path(); }

    void writeFile(const std::string& path, const std::string& bytes) override
    {
        const FileHandle file(CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            fail("CreateFileW " + path);
        DWORD written = 0;
        check(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr), "WriteFile");
        if (written != bytes.size())
            fail("WriteFile " + path, ERROR_DISK_FULL);
    }

    std::optional<std::string> readFile(const std::string& path) override
    {
        const FileHandle file(CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return std::nullopt;
            fail("CreateFileW " + path, error);
        }
        LARGE_INTEGER size;
        check(GetFileSizeEx(file.get(), &size), "GetFileSizeEx");
        std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD read = 0;
        check(ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr), "ReadFile");
        bytes.resize(read);
        return bytes;
    }

    // The shell's own link object loads the file and says what it holds.
    ShortcutFields readShortcut(const std::string& path) override
    {
        ComPtr<IShellLinkW> link;
        ComPtr<IPersistFile> file;
        checkResult(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.receive())),
                    "CoCreateInstance");
        checkResult(link->QueryInterface(IID_PPV_ARGS(file.receive())), "QueryInterface");
        checkResult(file->Load(wide(path).c_str(), STGM_READ), "IPersistFile::Load");
        wchar_t text[INFOTIPSIZE];
        ShortcutFields fields;
        // The target as the shell finds it, through the link's list of shell items: Wine 8 keeps
        // the plain path in the link in the code page only (a name outside it turns into "?").
        PIDLIST_ABSOLUTE items = nullptr;
        checkResult(link->GetIDList(&items), "GetIDList");
        const BOOL named = SHGetPathFromIDListW(items, text);
        CoTaskMemFree(items);
        check(named, "SHGetPathFromIDListW");
        fields.target = utf8(text);
        checkResult(link->GetArguments(text, INFOTIPSIZE), "GetArguments");
        fields.arguments = utf8(text);
        checkResult(link->GetWorkingDirectory(text, INFOTIPSIZE), "GetWorkingDirectory");
        fields.workingDirectory = utf8(text);
        return fields;
    }

    void makeReadOnly(const std::string& path) override
    {
        check(SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY), "SetFileAttributesW");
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
        if (!CreateSymbolicLinkW(wide(link).c_str(), wide(target).c_str(), flags))
            return false;
        const DWORD made = GetFileAttributesW(wide(link).c_str());
        return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_REPARSE_POINT);
    }

    // Windows offers no way to shrink a drive for one test without administrator rights.
    bool limitWritableBytes(std::uint64_t) override { return false; }

    void holdOpen(const std::string& path) override
    {
        FileHandle file(CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            fail("CreateFileW " + path);
        held_[path] = std::move(file);
    }
    void letGo(const std::string& path) override { held_.erase(path); }

private:
    // Destroyed in reverse order: the current directory leaves the scratch folder before the
    // folder is removed, since Windows does not remove a process's current directory.
    ScratchFolder scratch_;
    SavedDirectories savedDirectories_;
    RegistryChanges registry_;
    platform::win32::Win32Platform platform_;
    platform::win32::Win32MachineScopes machine_{platform_};
    std::map<std::string, FileHandle> held_;
};

}  // namespace

std::unique_ptr<PlatformUnderTest> makePlatformUnderTest()
{
    return std::make_unique<Win32PlatformUnderTest>();
}

#include "platform/sim/SimPlatform.h"

#include "platform/Error.h"
#include "platform/AsciiCase.h"
#include "platform/sim/DeviceNames.h"
#include "platform/sim/HostErrors.h"
#include "platform/sim/HostFolderEntries.h"
#include "platform/sim/HostIdentity.h"
#include "platform/sim/PathLimits.h"
#include "platform/sim/ReadOnly.h"
#include "platform/sim/OpenSslSha256.h"
#include "platform/sim/SimFile.h"
#include "platform/sim/SimShellLink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace platform::sim {
namespace {

constexpr std::uint32_t ArchiveAttribute = 0x20;

using Kind = HostEntry::Kind;

bool isSubdirectory(const std::string& folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR) {
        return true;
    }
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) {
        return false;
    }
    struct stat status {};
    const std::string path = folder + '/' + entry.d_name;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Device deviceAt(const WindowsPath& path)
{
    return path.names.empty() ? Device::None : deviceNamed(path.names.back());
}

// A path whose last name is a device's (see DeviceNames.h) reaches the device, wherever it
// points. The sim's machine is that of a windowed program, with no console and no serial or
// parallel ports:
// 1. NUL opens, for reading or writing: it takes every byte written and reads as empty, and
//    no file is made.
// 2. The console does not open: ERROR_INVALID_HANDLE (6), as Wine reports for "CON .txt".
// 3. A port that the machine lacks is not found: ERROR_FILE_NOT_FOUND (2).
// 4. A folder cannot be made under a device's name: ERROR_ALREADY_EXISTS (183).
// 5. Its attributes are those of a plain file (0x20, as Wine reports for each device), so it is
//    no directory and cannot become the current one: ERROR_DIRECTORY (267).
std::unique_ptr<WritableFile> openDevice(Device device)
{
    switch (device) {
    case Device::Console: throw IoError(WindowsError::InvalidHandle);
    case Device::Port: throw IoError(WindowsError::FileNotFound);
    case Device::Null:
    case Device::None: break;
    }
    const int descriptor = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        throwHostError();
    }
    return std::make_unique<SimFile>(descriptor, std::make_shared<WriteAllowance>());
}

}  // namespace

SimPlatform::SimPlatform(const SimSettings& settings)
    : drives_(settings.drives),
      locator_(drives_.hostFolders()),
      directories_(WindowsPath{upperAscii(drives_.firstLetter()), {}}),
      rights_(settings),
      programFile_(settings.programFile),
      temporaryDirectory_(settings.temporaryDirectory),
      localAppData_(settings.localAppData),
      commonPrograms_(settings.commonPrograms),
      windows_(settings.windows),
      clock_(settings.clock),
      codePage_(settings.codePage),
      otherApplications_(settings.otherApplications)
{
    replaceRegistry(settings.registry);
    if (!settings.currentDirectory.empty()) {
        setCurrentDirectory(settings.currentDirectory);
    }
}

std::string SimPlatform::currentDirectory()
{
    return directories_.current().text();
}

void SimPlatform::setCurrentDirectory(const std::string& path)
{
    const auto resolved = resolve(path, MaxPathLength);
    if (deviceAt(resolved) != Device::None) {
        throw IoError(WindowsError::NotADirectory);
    }
    switch (locator_.locate(resolved).kind) {
    case Kind::Directory: directories_.moveTo(resolved); return;
    case Kind::File: throw IoError(WindowsError::NotADirectory);
    case Kind::Missing: throw IoError(WindowsError::FileNotFound);
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    }
}

void SimPlatform::createDirectory(const std::string& path)
{
    const auto resolved = resolve(path, MaxDirectoryPathLength);
    if (deviceAt(resolved) != Device::None) {
        throw IoError(WindowsError::AlreadyExists);
    }
    const auto entry = locator_.locate(resolved);
    switch (entry.kind) {
    case Kind::Directory:
    case Kind::File: throw IoError(WindowsError::AlreadyExists);
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Missing:
        rights_.requireWritable(resolved);
        requireHostCanHold(resolved);
        if (mkdir(entry.path.c_str(), 0777) != 0) {
            throwHostError();
        }
        locator_.created(entry);
        return;
    }
}

std::optional<std::uint32_t> SimPlatform::attributes(const std::string& path)
{
    HostEntry entry;
    try {
        const auto resolved = resolve(path, MaxPathLength);
        if (deviceAt(resolved) != Device::None) {
            return ArchiveAttribute;
        }
        entry = locator_.locate(resolved);
    } catch (const IoError&) {
        return std::nullopt;
    }
    switch (entry.kind) {
    case Kind::Directory: return DirectoryAttribute;
    case Kind::File: return isReadOnly(entry.status) ? ReadOnlyAttribute : ArchiveAttribute;
    case Kind::Missing:
    case Kind::MissingFolder: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> SimPlatform::freeSpace(const std::string& directory)
{
    char letter = 0;
    try {
        letter = directories_.resolve(directory).drive;
    } catch (const IoError&) {
        return std::nullopt;
    }
    return drives_.freeSpace(letter);
}

std::vector<char> SimPlatform::drives()
{
    return drives_.letters();
}

std::vector<std::string> SimPlatform::subdirectories(const std::string& directory)
{
    return entryNames(directory, true);
}

// Windows opens only files on a disk by their names in a folder; a host FIFO or device would
// block the program or feed it endless bytes. So the entry is opened without waiting for a
// writer and looked at through the descriptor itself, which no rename can swap meanwhile.
std::unique_ptr<WritableFile> SimPlatform::open(const HostEntry& entry, int flags, char drive)
{
    const int descriptor = ::open(entry.path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) {
        throwHostError();
    }
    auto file = std::make_unique<SimFile>(descriptor, drives_.allowance(drive));
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        throwHostError();
    }
    if (!S_ISREG(status.st_mode)) {
        throw IoError(WindowsError::AccessDenied);
    }
    if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        throwHostError();
    }
    return file;
}

std::unique_ptr<ReadableFile> SimPlatform::openForReading(const std::string& path)
{
    const auto resolved = resolve(path, MaxPathLength);
    if (const Device device = deviceAt(resolved); device != Device::None) {
        return openDevice(device);
    }
    const auto entry = locator_.locate(resolved);
    switch (entry.kind) {
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Missing: throw IoError(WindowsError::FileNotFound);
    case Kind::Directory: throw IoError(WindowsError::AccessDenied);
    case Kind::File: break;
    }
    return open(entry, O_RDONLY, resolved.drive);
}

std::optional<FileIdentity> SimPlatform::identity(const std::string& path)
{
    HostEntry entry;
    try {
        entry = locator_.locate(directories_.resolve(path));
    } catch (const IoError&) {
        return std::nullopt;
    }
    if (entry.kind != Kind::File && entry.kind != Kind::Directory) {
        return std::nullopt;
    }
    return hostIdentity(entry.status);
}

std::optional<std::string> SimPlatform::programFile()
{
    if (programFile_.empty()) {
        return std::nullopt;
    }
    return programFile_;
}

std::unique_ptr<WritableFile> SimPlatform::createFile(const std::string& path)
{
    const auto resolved = resolve(path, MaxPathLength);
    if (const Device device = deviceAt(resolved); device != Device::None) {
        return openDevice(device);
    }
    const auto entry = locator_.locate(resolved);
    switch (entry.kind) {
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Directory: throw IoError(WindowsError::AccessDenied);
    case Kind::File:
        if (isReadOnly(entry.status)) {
            throw IoError(WindowsError::AccessDenied);
        }
        rights_.requireWritable(resolved);
        requireNotHeld(resolved);
        return open(entry, O_RDWR | O_TRUNC, resolved.drive);
    case Kind::Missing: break;
    }
    rights_.requireWritable(resolved);
    requireHostCanHold(resolved);
    auto file = open(entry, O_RDWR | O_CREAT | O_TRUNC, resolved.drive);
    locator_.created(entry);
    return file;
}

// A new file is made only where no name is taken, and never on a device. As Windows (Wine)
// answers CREATE_NEW:
// 1. An existing file or folder: ERROR_FILE_EXISTS (80). A folder's name is taken as a file's
//    is, unlike opening a folder as a file, which is access denied.
// 2. NUL, with any extension: ERROR_ACCESS_DENIED (5), and no file is made. The other devices
//    fail as opening them does.
std::unique_ptr<WritableFile> SimPlatform::createNewFile(const std::string& path)
{
    const auto resolved = resolve(path, MaxPathLength);
    if (const Device device = deviceAt(resolved); device != Device::None) {
        if (device == Device::Null) {
            throw IoError(WindowsError::AccessDenied);
        }
        return openDevice(device);
    }
    const auto entry = locator_.locate(resolved);
    switch (entry.kind) {
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Directory:
    case Kind::File: throw IoError(WindowsError::FileExists);
    case Kind::Missing: break;
    }
    rights_.requireWritable(resolved);
    requireHostCanHold(resolved);
    auto file = open(entry, O_RDWR | O_CREAT | O_EXCL, resolved.drive);
    locator_.created(entry);
    return file;
}

std::string SimPlatform::temporaryDirectory()
{
    return temporaryDirectory_;
}

// The simulated clock stands still, so that what a run records with the time is repeatable.
LocalTime SimPlatform::localTime()
{
    return clock_;
}

// Windows keeps the running program's file open as its image until the process ends, and
// refuses to delete it meanwhile, in whatever spelling it is named.
bool SimPlatform::isRunningProgram(const HostEntry& entry)
{
    if (!programRunning_ || programFile_.empty()) {
        return false;
    }
    return identity(programFile_) == hostIdentity(entry.status);
}

void SimPlatform::removeFile(const std::string& path)
{
    const auto resolved = resolve(path, MaxPathLength);
    const auto entry = locator_.locate(resolved);
    switch (entry.kind) {
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Missing: throw IoError(WindowsError::FileNotFound);
    case Kind::Directory: throw IoError(WindowsError::AccessDenied);
    case Kind::File:
        if (isReadOnly(entry.status) || isRunningProgram(entry))
            throw IoError(WindowsError::AccessDenied);
        rights_.requireWritable(resolved);
        requireNotHeld(resolved);
        if (unlink(entry.path.c_str()) != 0)
            throwHostError();
        locator_.removed(entry);
        return;
    }
}

std::unique_ptr<Sha256> SimPlatform::createSha256()
{
    return std::make_unique<OpenSslSha256>();
}

std::unique_ptr<ShellLink> SimPlatform::createShellLink()
{
    return std::make_unique<SimShellLink>(*this);
}

void SimPlatform::removeDirectory(const std::string& path)
{
    const auto resolved = resolve(path, MaxPathLength);
    const auto entry = locator_.locate(resolved);
    switch (entry.kind) {
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Missing: throw IoError(WindowsError::FileNotFound);
    case Kind::File: throw IoError(WindowsError::NotADirectory);
    case Kind::Directory:
        if (resolved.names.empty())
            throw IoError(WindowsError::AccessDenied);
        rights_.requireWritable(resolved);
        if (rmdir(entry.path.c_str()) != 0)
            throwHostError();
        locator_.removed(entry);
        return;
    }
}

std::vector<std::string> SimPlatform::directoryEntries(const std::string& directory)
{
    return entryNames(directory, false);
}

std::vector<std::string> SimPlatform::entryNames(const std::string& directory, bool foldersOnly)
{
    HostEntry entry;
    try {
        entry = locator_.locate(directories_.resolve(directory));
    } catch (const IoError&) {
        return {};
    }
    std::vector<std::string> names;
    if (entry.kind == Kind::Directory) {
        forEachEntry(entry.path, [&](const dirent& child) {
            if (!foldersOnly || isSubdirectory(entry.path, child)) {
                names.emplace_back(child.d_name);
            }
        });
    }
    std::sort(names.begin(), names.end(), lessIgnoringAsciiCase);
    return names;
}

// The Windows helper is a copy of the program in the temporary folder, which must therefore
// be a folder: a missing one fails as copying into it does, with "Invalid filename".
void SimPlatform::removeProgramAfterExit()
{
    if (programFile_.empty())
        throw Error("The program has no file of its own to remove");
    if (!directoryExists(temporaryDirectory_))
        throw IoError(attributes(temporaryDirectory_) ? WindowsError::AccessDenied : WindowsError::PathNotFound);
    removeProgramAtExit_ = true;
}

// Only a program called "uninstall.exe" goes, as the Windows helper allows, and only after a
// run that ended with exit code 0; its folder goes too when nothing else is left in it.
std::optional<std::string> SimPlatform::textFromCodePage(const std::string& bytes)
{
    return codePage_.toUtf8(bytes);
}

std::vector<std::string> SimPlatform::exitProcess(int exitCode)
{
    programRunning_ = false;
    std::vector<std::string> removed;
    // Kept here as well as in install/InstallFolderNames.h, on purpose: the platform lies below the
    // installer and cannot see its names, and Platform.h promises to remove no other program.
    const auto slash = programFile_.rfind('\\');
    if (!removeProgramAtExit_ || exitCode != 0 || slash == std::string::npos ||
        lowerAscii(programFile_.substr(slash + 1)) != "uninstall.exe")
        return removed;
    removeProgramAtExit_ = false;
    try {
        removeFile(programFile_);
        removed.push_back(programFile_);
        const std::string folder = programFile_.substr(0, slash + 1);
        removeDirectory(folder);
        removed.push_back(folder);
    } catch (const IoError&) {
        // As on Windows: what cannot go stays, and nobody is left to be told.
    }
    return removed;
}

void SimPlatform::setRegistryValue(const SimRegistryValue& value)
{
    registry_.set(value);
}

void SimPlatform::replaceRegistry(const std::vector<SimRegistryValue>& values)
{
    registry_ = SimRegistry();
    for (const auto& value : values)
        registry_.set(value);
}

void SimPlatform::removeRegistryValue(const std::string& key, const std::string& subkey, const std::string& name)
{
    registry_.remove(RegistryHive::CurrentUser, key, subkey, name);
}

void SimPlatform::limitWritableBytes(char drive, std::uint64_t bytes)
{
    drives_.allowance(drive)->limit(bytes);
}

WindowsPath SimPlatform::resolve(const std::string& path, std::size_t lengthLimit) const
{
    requireLengthWithin(lengthLimit, path);
    auto resolved = directories_.resolve(path);
    requireLengthWithin(lengthLimit, resolved.text());
    return resolved;
}

std::string SimPlatform::hostPath(const std::string& path)
{
    auto entry = locator_.locate(directories_.resolve(path));
    if (entry.kind == Kind::MissingFolder) {
        throw IoError(WindowsError::PathNotFound);
    }
    return std::move(entry.path);
}

}  // namespace platform::sim

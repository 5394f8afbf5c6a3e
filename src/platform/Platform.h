#pragma once

#include "platform/Jobs.h"
#include "platform/RegistryHive.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Which file a path or an open file is, whatever the spelling that reached it: letter case,
// short names, ".." and links all lead to the same identity. Equal identities are one file.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;

    bool operator==(const FileIdentity& other) const { return volume == other.volume && index == other.index; }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// An open file to read. Every call is checked: failures throw IoError with the system's code.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;

    // Reads up to `size` bytes; returns how many were read, fewer only at the end of the file.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;

    // The file's length in bytes as it stands now. Throws IoError.
    virtual std::uint64_t size() = 0;

    // Moves the reading `bytes` forward without reading them, so that a part found by its offset
    // far into a large file is reached at once; returns how far it moved, less only where the
    // file ends. Throws IoError.
    virtual std::uint64_t skip(std::uint64_t bytes) = 0;

    // Closes the file; a failure throws. A file destroyed without close() is closed unchecked.
    virtual void close() = 0;

    // Which file this is; throws IoError when the system cannot tell.
    virtual FileIdentity identity() = 0;
};

// A file opened to be written, which reads back what it holds as well.
class WritableFile : public ReadableFile {
public:
    // Writes `size` bytes; returns how many were written. Fewer means the medium is full; a
    // full disk reported as an error by the system is returned as a short count too.
    virtual std::size_t write(const char* data, std::size_t size) = 0;
};

using Sha256Digest = std::array<std::uint8_t, 32>;

// A SHA-256 computed by the system's own cryptography, fed in pieces. Failures of the system's
// calls throw Error.
class Sha256 {
public:
    virtual ~Sha256() = default;

    virtual void update(const char* data, std::size_t size) = 0;

    // The digest of every byte given. Call it once; the object is used up afterwards.
    virtual Sha256Digest finish() = 0;
};

// A shell shortcut under construction. Nothing is written until save().
class ShellLink {
public:
    virtual ~ShellLink() = default;

    // Each setter throws the system's error when the shell refuses the value.
    virtual void setPath(const std::string& target) = 0;
    virtual void setArguments(const std::string& arguments) = 0;
    virtual void setWorkingDirectory(const std::string& directory) = 0;

    // Writes the shortcut file; throws IoError with the system's code on failure.
    virtual void save(const std::string& linkPath) = 0;
};

// A moment of the local clock, as the system's calendar gives it.
struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int millisecond;
};

// Which files other processes hold open so that they cannot be replaced or removed, and who.
struct FilesInUse {
    // The held files among those asked about, in the order asked.
    std::vector<std::string> files;
    // The applications that hold them, by the names the system shows; empty when the system can
    // tell only that the files are held, not by whom.
    std::vector<std::string> applications;
};

// The operating-system services that the installer uses. Every string in and out is UTF-8
// (paths, registry keys and values, shortcut fields); the systems behind the interface convert at
// their edge. Paths are Windows paths: a drive letter, ":" and "\" separators. Relative paths are
// taken from the process's current directory.
class Platform {
public:
    static constexpr std::uint32_t ReadOnlyAttribute = 0x01;
    static constexpr std::uint32_t DirectoryAttribute = 0x10;

    virtual ~Platform() = default;

    // The process's current directory as the system reports it: no trailing "\" but at a root.
    virtual std::string currentDirectory() = 0;

    // Moves the current directory. A bare drive ("d:") moves to that drive's own current
    // directory, its root until it has had one. Throws IoError when there is no such directory.
    virtual void setCurrentDirectory(const std::string& path) = 0;

    // Creates one directory; its parent must exist. Throws IoError.
    virtual void createDirectory(const std::string& path) = 0;

    // The attributes the system reports for a path, or nothing when it reports none.
    virtual std::optional<std::uint32_t> attributes(const std::string& path) = 0;

    bool directoryExists(const std::string& path)
    {
        const auto found = attributes(path);
        return found && (*found & DirectoryAttribute) != 0;
    }

    // Bytes available to this user on the drive that holds `directory`, or nothing when the
    // query fails.
    virtual std::optional<std::uint64_t> freeSpace(const std::string& directory) = 0;

    // The letters of the system's drives, lower case, in order.
    virtual std::vector<char> drives() = 0;

    // Names of the subdirectories of `directory`, sorted case-insensitively; empty when it
    // cannot be read.
    virtual std::vector<std::string> subdirectories(const std::string& directory) = 0;

    // Opens an existing file for reading, shared for reading and writing with others. Anything
    // but a file on a disk (a pipe, a device) is refused with IoError AccessDenied.
    virtual std::unique_ptr<ReadableFile> openForReading(const std::string& path) = 0;

    // Which file or folder `path` names; nothing when it names none.
    virtual std::optional<FileIdentity> identity(const std::string& path) = 0;

    // The path of the running program's own file; nothing when it has none.
    virtual std::optional<std::string> programFile() = 0;

    // Creates a file, or empties an existing one, for reading and writing, shared for reading
    // and writing. Folders on the path are not created. Refuses what is not a file on a disk as
    // openForReading does.
    virtual std::unique_ptr<WritableFile> createFile(const std::string& path) = 0;

    // Creates a file that does not exist yet, opened and shared as createFile's; an existing file
    // is left as it is and the call throws IoError(WindowsError::FileExists).
    virtual std::unique_ptr<WritableFile> createNewFile(const std::string& path) = 0;

    // The current user's folder for temporary files, ending in "\".
    virtual std::string temporaryDirectory() = 0;

    virtual LocalTime localTime() = 0;

    // Deletes a file, which must not be open. A missing file is "File not found"; a read-only
    // one "File access denied".
    virtual void removeFile(const std::string& path) = 0;

    // A fresh SHA-256 computation; throws Error when the system offers none.
    virtual std::unique_ptr<Sha256> createSha256() = 0;

    // Creates the shell's shortcut object; throws when the shell cannot provide one.
    virtual std::unique_ptr<ShellLink> createShellLink() = 0;

    // Threads for work done beside the calling one.
    virtual Jobs& jobs() = 0;

    // Removes one empty directory; never anything inside it. A directory that holds anything
    // fails with IoError, as does a missing one.
    virtual void removeDirectory(const std::string& path) = 0;

    // Names of every file and folder in `directory`, sorted case-insensitively; empty when it
    // cannot be read.
    virtual std::vector<std::string> directoryEntries(const std::string& directory) = 0;

    // The registry, in the hive and view that `hive` names (see RegistryHive). Failures throw
    // IoError with the system's code: AccessDenied for a change of the machine's hive in a
    // process without elevation.

    // Writes a value of <hive>\<key>, creating the key and those above it if missing; an
    // existing value of that name is replaced.
    virtual void writeRegistryString(RegistryHive hive, const std::string& key, const std::string& valueName,
                                     const std::string& text) = 0;
    virtual void writeRegistryNumber(RegistryHive hive, const std::string& key, const std::string& valueName,
                                     std::uint32_t number) = 0;

    // Reads the string value `valueName` of <hive>\<key> without creating anything: nothing when
    // the key or the value is missing; Error("Invalid data type for 'NAME'") for a value that is
    // not a string.
    virtual std::optional<std::string> readRegistryString(RegistryHive hive, const std::string& key,
                                                          const std::string& valueName) = 0;

    // Removes <hive>\<key> with its values and every key below it; a missing key is no error.
    virtual void removeRegistryKey(RegistryHive hive, const std::string& key) = 0;
    // Removes the value `valueName` of <hive>\<key> and returns true; false for a missing key or
    // value, which is no error.
    virtual bool removeRegistryValue(RegistryHive hive, const std::string& key, const std::string& valueName) = 0;

    // Names of the subkeys of <hive>\<key>, sorted without regard to case; empty when it is
    // missing.
    virtual std::vector<std::string> registrySubkeys(RegistryHive hive, const std::string& key) = 0;

    // Removes the file at `path` below the folder `root` (ending in "\" or not): one name, or
    // names joined by "\" ("bin\tool.dll"). Never through a link: a link (a reparse point on
    // Windows: a symbolic link or a junction) at `root`'s place, at any folder between it and the
    // file or in the file's place, or a file that the names do not reach one folder inside
    // another from `root`, is refused with IoError AccessDenied and nothing is removed; a link
    // above `root` is allowed on Windows (the simulated machine refuses one anywhere on its
    // drive). Each name of `path` must be a
    // plain name: anything with "/" or ":", ".", "..", an empty name or a leading "\" is IoError
    // 123. A missing file is "File not found", a missing folder "Invalid filename", a read-only
    // file "File access denied", a folder in its place too.
    virtual void removeFileIn(const std::string& root, const std::string& path) = 0;

    // The same for an empty folder at `path` below `root`: one that holds anything fails
    // with IoError 145, a file in its place with IoError 267.
    virtual void removeFolderIn(const std::string& root, const std::string& path) = 0;

    // Refuses with IoError AccessDenied a link at `root`'s place or at any name of `path` below it
    // that exists, the last included, by the proofs that removeFileIn makes; a missing name and
    // what would lie below it are not looked at. What is then made or written at `path`, by names
    // that are not links, lands below `root`. Each name must be a plain name (IoError 123).
    virtual void requireNoLinkBelow(const std::string& root, const std::string& path) = 0;

    // Arranges that, once this process has ended with exit code 0, the program's own file is
    // removed and then its folder, if that is empty; a process that ends with any other code
    // keeps them. Only a program file named "uninstall.exe" is removed this way. Nothing of the
    // arrangement stays behind. Throws Error when it cannot be arranged, IoError "Invalid
    // filename" when the temporary folder that it goes through is missing.
    virtual void removeProgramAfterExit() = 0;

    // `bytes` read as text in the running system's 8-bit code page (the one its "A" functions
    // use) and given back as UTF-8; nothing when a byte, or a lead byte with what follows it, is
    // no character of that code page.
    virtual std::optional<std::string> textFromCodePage(const std::string& bytes) = 0;

    // Files in use by other applications. Closing and restarting them is one session: the
    // applications that closeApplications closed and that registered for restart are those that
    // restartApplications starts again.

    // Which of `paths` other processes hold, and which applications those are. Paths that do not
    // name an existing file are not held. Throws Error when the system cannot be asked at all.
    virtual FilesInUse filesInUse(const std::vector<std::string>& paths) = 0;

    // Asks the applications that hold any of `paths` to close, and waits for them. Throws Error
    // when the system cannot close them; whether they let go is for filesInUse to say afterwards.
    virtual void closeApplications(const std::vector<std::string>& paths) = 0;

    // Starts again those closed by closeApplications that registered for restart with the system,
    // and returns their names; the session ends. Throws Error when the system fails to start them.
    virtual std::vector<std::string> restartApplications() = 0;

    // Replacing a file whole.

    // Moves the file `source` over `target` in one step: afterwards `target` is the old file or
    // the new one, never a mix. `target` may exist and is then replaced; both must lie on the
    // same drive. A missing source is "File not found", a target that is a folder, read-only or
    // the running program's file "File access denied", another drive IoError NotSameDevice (17).
    // A target held open by another process is tried again for a short while before the
    // sharing violation (32) is reported. Nothing changes on a failure.
    virtual void replaceFile(const std::string& source, const std::string& target) = 0;
};

}  // namespace platform

#pragma once

#include "platform/MachineScopes.h"
#include "platform/Platform.h"
#include "platform/sim/CodePage.h"
#include "platform/sim/CurrentDirectories.h"
#include "platform/sim/HostLocator.h"
#include "platform/sim/SimDrives.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimRights.h"
#include "platform/sim/SimSettings.h"
#include "platform/sim/ThreadJobs.h"

#include <functional>
#include <memory>

namespace platform::sim {

// Answers a request to start the program again elevated with a command line: the exit code of
// the run it started, or nothing when the prompt was refused.
using ElevationPrompt = std::function<std::optional<int>(const std::string& arguments)>;

// A Windows-like machine over host folders: drive letters mapped to folders, Windows paths
// and error numbers, a registry held in memory and shortcuts written as text files.
class SimPlatform : public Platform, public MachineScopes {
public:
    // Throws std::invalid_argument for a machine without drives, with a drive that is not a
    // letter or with a code page that Windows does not run as its system's, and IoError when the start directory cannot
    // be made current.
    explicit SimPlatform(const SimSettings& settings);

    std::string currentDirectory() override;
    void setCurrentDirectory(const std::string& path) override;
    void createDirectory(const std::string& path) override;
    std::optional<std::uint32_t> attributes(const std::string& path) override;
    std::optional<std::uint64_t> freeSpace(const std::string& directory) override;
    std::vector<char> drives() override;
    std::vector<std::string> subdirectories(const std::string& directory) override;
    std::unique_ptr<ReadableFile> openForReading(const std::string& path) override;
    std::optional<FileIdentity> identity(const std::string& path) override;
    std::optional<std::string> programFile() override;
    std::unique_ptr<WritableFile> createFile(const std::string& path) override;
    std::unique_ptr<WritableFile> createNewFile(const std::string& path) override;
    std::string temporaryDirectory() override;
    LocalTime localTime() override;
    void removeFile(const std::string& path) override;
    std::unique_ptr<Sha256> createSha256() override;
    std::unique_ptr<ShellLink> createShellLink() override;
    Jobs& jobs() override { return jobs_; }
    void removeDirectory(const std::string& path) override;
    std::vector<std::string> directoryEntries(const std::string& directory) override;
    void writeRegistryString(RegistryHive hive, const std::string& key, const std::string& valueName,
                             const std::string& text) override;
    void writeRegistryNumber(RegistryHive hive, const std::string& key, const std::string& valueName,
                             std::uint32_t number) override;
    std::optional<std::string> readRegistryString(RegistryHive hive, const std::string& key,
                                                  const std::string& valueName) override;
    void removeRegistryKey(RegistryHive hive, const std::string& key) override;
    bool removeRegistryValue(RegistryHive hive, const std::string& key, const std::string& valueName) override;
    std::vector<std::string> registrySubkeys(RegistryHive hive, const std::string& key) override;
    void removeFileIn(const std::string& root, const std::string& path) override;
    void removeFolderIn(const std::string& root, const std::string& path) override;
    void requireNoLinkBelow(const std::string& root, const std::string& path) override;
    void removeProgramAfterExit() override;
    std::optional<std::string> textFromCodePage(const std::string& bytes) override;

    FilesInUse filesInUse(const std::vector<std::string>& paths) override;
    void closeApplications(const std::vector<std::string>& paths) override;
    std::vector<std::string> restartApplications() override;

    // Replacing a file whole.
    void replaceFile(const std::string& source, const std::string& target) override;

    bool isElevated() override;
    std::string userProgramFilesFolder() override;
    std::string commonProgramsFolder() override;
    std::string programFilesFolder() override;
    std::optional<std::string> programFiles64Folder() override;
    std::optional<int> runElevated(const std::string& arguments) override;

    // Who answers runElevated; without one it throws Error.
    void setElevationPrompt(ElevationPrompt prompt) { elevationPrompt_ = std::move(prompt); }

    // The process ends with `exitCode`: what removeProgramAfterExit arranged happens now, when
    // the code is 0. Returns the paths removed, the program file first, then its folder if it
    // went too.
    std::vector<std::string> exitProcess(int exitCode);

    // The hive as it stands, for keeping it from one run to the next.
    std::vector<SimRegistryValue> registryValues() const { return registry_.values(); }

    // Arranging the machine while it runs, for tests and the simulator's front end.
    void setRegistryValue(const SimRegistryValue& value);
    // Replaces both hives with `values`: what another process left in the machine's registry.
    void replaceRegistry(const std::vector<SimRegistryValue>& values);
    void removeRegistryValue(const std::string& key, const std::string& subkey, const std::string& name);
    // From now on, at most `bytes` more are written to files on the mapped drive `drive`.
    void limitWritableBytes(char drive, std::uint64_t bytes);
    // Another process's `application` holds the file `path` open without sharing it, until
    // releaseFile: opening it for writing and removing it fail with 32 (a sharing violation).
    void holdFile(const std::string& path, const std::string& application);
    void releaseFile(const std::string& path);

    // The host path that a Windows path names, existing names in their host case. Throws
    // IoError as opening it would for a bad name or a missing folder on the way.
    std::string hostPath(const std::string& path);

private:
    // The full path of `path`; throws IoError as Windows does for a bad name or one over
    // `lengthLimit` characters.
    WindowsPath resolve(const std::string& path, std::size_t lengthLimit) const;
    std::unique_ptr<WritableFile> open(const HostEntry& entry, int flags, char drive);
    // True for the running program's own file while the process runs.
    bool isRunningProgram(const HostEntry& entry);
    // The names in `directory`, sorted as Windows lists them; only its folders' when asked.
    std::vector<std::string> entryNames(const std::string& directory, bool foldersOnly);
    // What `path` lands on, after refusing a host symbolic link anywhere below the drive's root
    // on the way to it (IoError AccessDenied).
    HostEntry::Kind unlinkedKindOf(const std::string& path);
    // The path of `below` in `root`, after refusing a part of it that is not one plain name and
    // a link on the way to it.
    std::string unlinkedEntryPath(const std::string& root, const std::string& below);
    // Where a key of `hive` is kept: the machine's keys in one hive, those that a 32-bit program
    // on 64-bit Windows writes in its own view under Software\WOW6432Node.
    RegistryHive storedHive(RegistryHive hive) const;
    std::string storedKey(RegistryHive hive, const std::string& key) const;
    // The key by which other applications hold the file that `path` names, in any spelling.
    std::string heldFileKey(const std::string& path) const;
    // Throws IoError 32 when another application holds the file at `resolved`.
    void requireNotHeld(const WindowsPath& resolved) const;

    SimDrives drives_;
    ThreadJobs jobs_;
    HostLocator locator_;
    CurrentDirectories directories_;
    SimRegistry registry_;
    SimRights rights_;
    std::string programFile_;
    bool removeProgramAtExit_ = false;
    bool programRunning_ = true;
    std::string temporaryDirectory_;
    std::string localAppData_;
    std::string commonPrograms_;
    SimWindows windows_;
    ElevationPrompt elevationPrompt_;
    LocalTime clock_;
    CodePage codePage_;
    std::shared_ptr<OtherApplications> otherApplications_;
};

}  // namespace platform::sim

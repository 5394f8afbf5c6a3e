/*
 * Stands in for the platform, so that code written against platform::Platform is logged without
 * knowing it. Calls forwarded in the class body leave no line; those defined in the source file do
 * the work and, but for requireNoLinkBelow, see to the logging. New files and shortcuts come back
 * in wrappers that keep references into this object or to its log, so both must outlive them.
 */
#pragma once

#include "app/RunLog.h"
#include "platform/Platform.h"

#include <map>

namespace setup {

// The platform as the installer uses it, with every folder made, file written, shortcut saved
// and registry value set or key removed, in either hive, put down in the log: whichever host runs the install, the log
// sees the same events.
class LoggedPlatform : public platform::Platform {
public:
    // Holds both by reference and owns neither; the caller keeps them alive for as long as this
    // object is used.
    LoggedPlatform(platform::Platform& system, RunLog& log) : system_(system), log_(log) {}

    std::string currentDirectory() override { return system_.currentDirectory(); }
    void setCurrentDirectory(const std::string& path) override { system_.setCurrentDirectory(path); }
    void createDirectory(const std::string& path) override;
    std::optional<std::uint32_t> attributes(const std::string& path) override { return system_.attributes(path); }
    std::optional<std::uint64_t> freeSpace(const std::string& directory) override
    {
        return system_.freeSpace(directory);
    }
    std::vector<char> drives() override { return system_.drives(); }
    std::vector<std::string> subdirectories(const std::string& directory) override
    {
        return system_.subdirectories(directory);
    }
    // Files opened for reading come back unwrapped, since only written files are logged.
    std::unique_ptr<platform::ReadableFile> openForReading(const std::string& path) override
    {
        return system_.openForReading(path);
    }
    std::optional<platform::FileIdentity> identity(const std::string& path) override { return system_.identity(path); }
    std::optional<std::string> programFile() override { return system_.programFile(); }
    // Also forgets the stored length of a partial file, whose removal is not logged.
    void removeFile(const std::string& path) override;
    std::unique_ptr<platform::Sha256> createSha256() override { return system_.createSha256(); }
    // The returned file reports on close, not on creation, and must not be used after this object
    // is gone.
    std::unique_ptr<platform::WritableFile> createFile(const std::string& path) override;
    std::unique_ptr<platform::WritableFile> createNewFile(const std::string& path) override;
    std::string temporaryDirectory() override { return system_.temporaryDirectory(); }
    platform::LocalTime localTime() override { return system_.localTime(); }
    std::unique_ptr<platform::ShellLink> createShellLink() override;
    // This is the wrapped platform's own object, so what is done through it does not pass through
    // this class and leaves no line.
    platform::Jobs& jobs() override { return system_.jobs(); }
    void removeDirectory(const std::string& path) override;
    std::vector<std::string> directoryEntries(const std::string& directory) override
    {
        return system_.directoryEntries(directory);
    }
    void writeRegistryString(platform::RegistryHive hive, const std::string& key, const std::string& valueName,
                             const std::string& text) override;
    void writeRegistryNumber(platform::RegistryHive hive, const std::string& key, const std::string& valueName,
                             std::uint32_t number) override;
    std::optional<std::string> readRegistryString(platform::RegistryHive hive, const std::string& key,
                                                  const std::string& valueName) override
    {
        return system_.readRegistryString(hive, key, valueName);
    }
    void removeRegistryKey(platform::RegistryHive hive, const std::string& key) override;
    // Returns what the wrapped platform says of the removal, and logs it only when that is true.
    bool removeRegistryValue(platform::RegistryHive hive, const std::string& key, const std::string& valueName) override;
    std::vector<std::string> registrySubkeys(platform::RegistryHive hive, const std::string& key) override
    {
        return system_.registrySubkeys(hive, key);
    }
    void removeFileIn(const std::string& root, const std::string& path) override;
    void removeFolderIn(const std::string& root, const std::string& path) override;
    void requireNoLinkBelow(const std::string& root, const std::string& path) override;
    // Logged when the wrapped call returns, so the line tells of a removal still to come.
    void removeProgramAfterExit() override;
    std::optional<std::string> textFromCodePage(const std::string& bytes) override
    {
        return system_.textFromCodePage(bytes);
    }

    platform::FilesInUse filesInUse(const std::vector<std::string>& paths) override
    {
        return system_.filesInUse(paths);
    }
    // Closing leaves no line here, whereas restarting below does.
    void closeApplications(const std::vector<std::string>& paths) override { system_.closeApplications(paths); }
    // Logs each application restarted, or the reason for a platform::Error before passing that
    // error on.
    std::vector<std::string> restartApplications() override;

    // Replacing a file whole.
    void replaceFile(const std::string& source, const std::string& target) override;

private:
    platform::Platform& system_;
    // In runProgram this log is shared with LoggedBackend, so changes and message boxes stand in
    // it in the order they happened.
    RunLog& log_;
    // The lengths of the partial files written and not yet moved into place, by path: the log
    // names a packed file once, by its own name, when it is in place.
    std::map<std::string, std::uint64_t> partialSizes_;
};

}  // namespace setup

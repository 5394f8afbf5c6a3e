#pragma once

#include "platform/Platform.h"
#include "platform/win32/Win32Jobs.h"

#include <memory>

namespace platform::win32 {

class CngSha256Provider;
class RestartSession;

// The operating-system services on Windows itself, reached through the system's wide ("W")
// calls: paths and texts come in and go out in UTF-8 and cross to UTF-16 at this boundary.
class Win32Platform final : public Platform {
public:
    // 8-bit text is read in `codePage`; 0 (CP_ACP) is the system's own code page.
    explicit Win32Platform(unsigned codePage = 0);
    ~Win32Platform() override;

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

private:
    unsigned codePage_;
    Win32Jobs jobs_;
    // Opened on the first SHA-256 asked for, then kept for every other.
    std::unique_ptr<CngSha256Provider> sha256_;
    // The Restart Manager's session from closing applications up to starting them again.
    std::unique_ptr<RestartSession> restartSession_;
};

}  // namespace platform::win32

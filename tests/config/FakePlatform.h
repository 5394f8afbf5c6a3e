#pragma once

#include "platform/Platform.h"

#include <map>
#include <optional>
#include <string>

namespace config_test {

// Files held in memory, with switches for the failures that loading and saving must report.
// Only file opening and creation are served; every other service throws, since the
// configuration list must not need it.
class FakePlatform : public platform::Platform {
public:
    std::map<std::string, std::string> files;
    // Every read fails with this code.
    std::optional<int> readErrorCode;
    bool refuseCreate = false;
    // A write stores at most this many bytes and reports the short count.
    std::optional<std::size_t> writeCapacity;
    bool failClose = false;

    std::unique_ptr<platform::ReadableFile> openForReading(const std::string& path) override;
    std::unique_ptr<platform::WritableFile> createFile(const std::string& path) override;
    void removeFile(const std::string& path) override;

    std::string currentDirectory() override;
    void setCurrentDirectory(const std::string& path) override;
    void createDirectory(const std::string& path) override;
    std::optional<std::uint32_t> attributes(const std::string& path) override;
    std::optional<std::uint64_t> freeSpace(const std::string& directory) override;
    std::vector<char> drives() override;
    std::vector<std::string> subdirectories(const std::string& directory) override;
    std::optional<platform::FileIdentity> identity(const std::string& path) override;
    std::optional<std::string> programFile() override;
    std::unique_ptr<platform::ShellLink> createShellLink() override;
    platform::Jobs& jobs() override;
    std::unique_ptr<platform::WritableFile> createNewFile(const std::string& path) override;
    std::string temporaryDirectory() override;
    platform::LocalTime localTime() override;
    std::unique_ptr<platform::Sha256> createSha256() override;
    void removeDirectory(const std::string& path) override;
    std::vector<std::string> directoryEntries(const std::string& directory) override;
    void writeRegistryString(platform::RegistryHive hive, const std::string& key, const std::string& valueName,
                             const std::string& text) override;
    void writeRegistryNumber(platform::RegistryHive hive, const std::string& key, const std::string& valueName,
                             std::uint32_t number) override;
    std::optional<std::string> readRegistryString(platform::RegistryHive hive, const std::string& key,
                                                  const std::string& valueName) override;
    void removeRegistryKey(platform::RegistryHive hive, const std::string& key) override;
    bool removeRegistryValue(platform::RegistryHive hive, const std::string& key, const std::string& valueName) override;
    std::vector<std::string> registrySubkeys(platform::RegistryHive hive, const std::string& key) override;
    void removeFileIn(const std::string& root, const std::string& path) override;
    void removeFolderIn(const std::string& root, const std::string& path) override;
    void requireNoLinkBelow(const std::string& root, const std::string& path) override;
    void removeProgramAfterExit() override;
    std::optional<std::string> textFromCodePage(const std::string& bytes) override;

    platform::FilesInUse filesInUse(const std::vector<std::string>& paths) override;
    void closeApplications(const std::vector<std::string>& paths) override;
    std::vector<std::string> restartApplications() override;

    // Replacing a file whole.
    void replaceFile(const std::string& source, const std::string& target) override;
};

}  // namespace config_test

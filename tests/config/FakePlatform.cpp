#include "FakePlatform.h"

#include "platform/Error.h"

#include <algorithm>
#include <stdexcept>

namespace config_test {

namespace {

[[noreturn]] void notUsed(const char* service)
{
    throw std::logic_error(std::string("the configuration list must not use ") + service);
}

class FakeFile : public platform::WritableFile {
public:
    FakeFile(FakePlatform& owner, std::string path, std::string content)
        : owner_(owner), path_(std::move(path)), content_(std::move(content))
    {
    }

    std::size_t read(char* buffer, std::size_t size) override
    {
        if (owner_.readErrorCode) {
            throw platform::IoError(*owner_.readErrorCode);
        }
        const std::size_t count = std::min(size, content_.size() - position_);
        std::copy_n(content_.data() + position_, count, buffer);
        position_ += count;
        return count;
    }

    std::size_t write(const char* data, std::size_t size) override
    {
        const std::size_t count = std::min(size, owner_.writeCapacity.value_or(size));
        content_.append(data, count);
        owner_.files[path_] = content_;
        return count;
    }

    std::uint64_t size() override { return content_.size(); }

    std::uint64_t skip(std::uint64_t bytes) override
    {
        const auto moved = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, content_.size() - position_));
        position_ += moved;
        return moved;
    }

    void close() override
    {
        if (owner_.failClose) {
            throw platform::IoError(platform::WindowsError::AccessDenied);
        }
    }

    platform::FileIdentity identity() override { notUsed("a file's identity"); }

private:
    FakePlatform& owner_;
    std::string path_;
    std::string content_;
    std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<platform::ReadableFile> FakePlatform::openForReading(const std::string& path)
{
    const auto found = files.find(path);
    if (found == files.end()) {
        throw platform::IoError(platform::WindowsError::FileNotFound);
    }
    return std::make_unique<FakeFile>(*this, path, found->second);
}

std::unique_ptr<platform::WritableFile> FakePlatform::createFile(const std::string& path)
{
    if (refuseCreate) {
        throw platform::IoError(platform::WindowsError::PathNotFound);
    }
    files[path].clear();
    return std::make_unique<FakeFile>(*this, path, std::string());
}

void FakePlatform::removeFile(const std::string& path)
{
    if (files.erase(path) == 0) {
        throw platform::IoError(platform::WindowsError::FileNotFound);
    }
}

std::string FakePlatform::currentDirectory()
{
    notUsed("currentDirectory");
}
void FakePlatform::setCurrentDirectory(const std::string&)
{
    notUsed("setCurrentDirectory");
}
void FakePlatform::createDirectory(const std::string&)
{
    notUsed("createDirectory");
}
std::unique_ptr<platform::Sha256> FakePlatform::createSha256()
{
    notUsed("createSha256");
}
std::optional<std::uint32_t> FakePlatform::attributes(const std::string&)
{
    notUsed("attributes");
}
std::optional<std::uint64_t> FakePlatform::freeSpace(const std::string&)
{
    notUsed("freeSpace");
}
std::vector<char> FakePlatform::drives()
{
    notUsed("drives");
}
std::vector<std::string> FakePlatform::subdirectories(const std::string&)
{
    notUsed("subdirectories");
}
std::optional<platform::FileIdentity> FakePlatform::identity(const std::string&)
{
    notUsed("identity");
}
std::optional<std::string> FakePlatform::programFile()
{
    notUsed("programFile");
}
std::unique_ptr<platform::ShellLink> FakePlatform::createShellLink()
{
    notUsed("createShellLink");
}
platform::Jobs& FakePlatform::jobs()
{
    notUsed("jobs");
}

std::unique_ptr<platform::WritableFile> FakePlatform::createNewFile(const std::string&)
{
    notUsed("createNewFile");
}

std::string FakePlatform::temporaryDirectory()
{
    notUsed("temporaryDirectory");
}

platform::LocalTime FakePlatform::localTime()
{
    notUsed("localTime");
}

void FakePlatform::removeDirectory(const std::string&)
{
    notUsed("removeDirectory");
}

std::vector<std::string> FakePlatform::directoryEntries(const std::string&)
{
    notUsed("directoryEntries");
}

void FakePlatform::writeRegistryString(platform::RegistryHive, const std::string&, const std::string&,
                                       const std::string&)
{
    notUsed("writeRegistryString");
}

void FakePlatform::writeRegistryNumber(platform::RegistryHive, const std::string&, const std::string&, std::uint32_t)
{
    notUsed("writeRegistryNumber");
}

std::optional<std::string> FakePlatform::readRegistryString(platform::RegistryHive, const std::string&,
                                                            const std::string&)
{
    notUsed("readRegistryString");
}

void FakePlatform::removeRegistryKey(platform::RegistryHive, const std::string&)
{
    notUsed("removeRegistryKey");
}

bool FakePlatform::removeRegistryValue(platform::RegistryHive, const std::string&, const std::string&)
{
    notUsed("removeRegistryValue");
}

std::vector<std::string> FakePlatform::registrySubkeys(platform::RegistryHive, const std::string&)
{
    notUsed("registrySubkeys");
}

void FakePlatform::removeFileIn(const std::string&, const std::string&)
{
    notUsed("removeFileIn");
}

void FakePlatform::removeFolderIn(const std::string&, const std::string&)
{
    notUsed("removeFolderIn");
}

void FakePlatform::requireNoLinkBelow(const std::string&, const std::string&)
{
    notUsed("requireNoLinkBelow");
}

void FakePlatform::removeProgramAfterExit()
{
    notUsed("removeProgramAfterExit");
}
std::optional<std::string> FakePlatform::textFromCodePage(const std::string&)
{
    notUsed("textFromCodePage");
}

platform::FilesInUse FakePlatform::filesInUse(const std::vector<std::string>&)
{
    notUsed("filesInUse");
}
void FakePlatform::closeApplications(const std::vector<std::string>&)
{
    notUsed("closeApplications");
}
std::vector<std::string> FakePlatform::restartApplications()
{
    notUsed("restartApplications");
}
void FakePlatform::replaceFile(const std::string&, const std::string&)
{
    notUsed("replaceFile");
}

}  // namespace config_test

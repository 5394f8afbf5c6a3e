/*
 * Carries out each change through the wrapped platform and then logs it, so a call that throws
 * leaves no line for something that did not happen. Files and shortcuts take several calls to
 * make, so they are handed out in wrappers that log on close or save. A partial file is held back
 * further: its close stores the length in the shared partialSizes_ map, and replaceFile turns that
 * entry into the line for the file's final name, or removeFile drops it.
 */
#include "app/LoggedPlatform.h"

#include "install/PartialFile.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"

namespace setup {

namespace {

// The hive as the log names it, the machine's in either view.
std::string hivePrefix(platform::RegistryHive hive)
{
    return platform::isMachineHive(hive) ? "HKLM\\" : "HKCU\\";
}

std::string writtenLine(const std::string& path, std::uint64_t size)
{
    return "File written: " + path + " (" + std::to_string(size) + " bytes)";
}

// A file being written, logged with its size once it is closed whole; a partial file's size is
// kept instead, for the line that its move into place writes.
class LoggedFile : public platform::WritableFile {
public:
    // The map is the LoggedPlatform's own, so a stored length outlives this object; in turn the
    // platform wrapper and the log must outlive the file.
    LoggedFile(std::unique_ptr<platform::WritableFile> file, std::string path, RunLog& log,
               std::map<std::string, std::uint64_t>& partialSizes)
        : file_(std::move(file)), path_(std::move(path)), log_(log), partialSizes_(partialSizes)
    {
    }

    std::size_t read(char* buffer, std::size_t size) override { return file_->read(buffer, size); }
    platform::FileIdentity identity() override { return file_->identity(); }
    std::uint64_t size() override { return file_->size(); }
    std::uint64_t skip(std::uint64_t bytes) override { return file_->skip(bytes); }

    std::size_t write(const char* data, std::size_t size) override
    {
        const std::size_t written = file_->write(data, size);
        // Counts what the file took, not what was offered: if 100 bytes are given and 60 written,
        // size_ grows by 60.
        size_ += written;
        return written;
    }

    void close() override
    {
        // Closing comes first: if it throws, there is neither a log line nor a stored length. A
        // file destroyed without close leaves none either.
        file_->close();
        if (install::isPartialFileName(path_))
            partialSizes_[path_] = size_;
        else
            log_.write(writtenLine(path_, size_));
    }

private:
    std::unique_ptr<platform::WritableFile> file_;
    std::string path_;
    RunLog& log_;
    std::map<std::string, std::uint64_t>& partialSizes_;
    std::uint64_t size_ = 0;
};

// Logs a shortcut once, on save, when its own path and its target are both known. The target is
// the one last given to setPath; without that call the line ends after the arrow.
class LoggedShellLink : public platform::ShellLink {
public:
    LoggedShellLink(std::unique_ptr<platform::ShellLink> link, RunLog& log) : link_(std::move(link)), log_(log) {}

    void setPath(const std::string& target) override
    {
        link_->setPath(target);
        // Remembered only once the wrapped link has accepted it, so the log does not name a target
        // that was turned down.
        target_ = target;
    }
    void setArguments(const std::string& arguments) override { link_->setArguments(arguments); }
    void setWorkingDirectory(const std::string& directory) override { link_->setWorkingDirectory(directory); }

    void save(const std::string& linkPath) override
    {
        link_->save(linkPath);
        log_.write("Shortcut made: " + linkPath + " -> " + target_);
    }

private:
    std::unique_ptr<platform::ShellLink> link_;
    RunLog& log_;
    std::string target_;
};

}  // namespace

void LoggedPlatform::createDirectory(const std::string& path)
{
    system_.createDirectory(path);
    log_.write("Folder made: " + path);
}

std::unique_ptr<platform::WritableFile> LoggedPlatform::createFile(const std::string& path)
{
    // The path is kept exactly as given and becomes the key of a partial file's length, so
    // replaceFile and removeFile find the entry only under the same spelling.
    return std::make_unique<LoggedFile>(system_.createFile(path), path, log_, partialSizes_);
}

std::unique_ptr<platform::WritableFile> LoggedPlatform::createNewFile(const std::string& path)
{
    return std::make_unique<LoggedFile>(system_.createNewFile(path), path, log_, partialSizes_);
}

std::unique_ptr<platform::ShellLink> LoggedPlatform::createShellLink()
{
    return std::make_unique<LoggedShellLink>(system_.createShellLink(), log_);
}

void LoggedPlatform::removeFile(const std::string& path)
{
    // A removal that throws leaves the stored length in place. Afterwards the erase both forgets
    // the length and tells whether there was one; the test of the name covers partial files
    // without an entry, such as one that was never closed.
    system_.removeFile(path);
    // A partial file that goes is one that was never in place: nothing of the install changed.
    if (partialSizes_.erase(path) == 0 && !install::isPartialFileName(path))
        log_.write("File removed: " + path);
}

void LoggedPlatform::removeDirectory(const std::string& path)
{
    system_.removeDirectory(path);
    log_.write("Folder removed: " + path);
}

void LoggedPlatform::removeFileIn(const std::string& root, const std::string& path)
{
    system_.removeFileIn(root, path);
    log_.write("File removed: " + platform::entryPath(root, path));
}

void LoggedPlatform::removeFolderIn(const std::string& root, const std::string& path)
{
    system_.removeFolderIn(root, path);
    log_.write("Folder removed: " + platform::entryPath(root, path));
}

void LoggedPlatform::requireNoLinkBelow(const std::string& root, const std::string& path)
{
    system_.requireNoLinkBelow(root, path);
}

void LoggedPlatform::writeRegistryString(platform::RegistryHive hive, const std::string& key,
                                         const std::string& valueName, const std::string& text)
{
    system_.writeRegistryString(hive, key, valueName, text);
    log_.write("Registry value set: " + hivePrefix(hive) + key + " " + valueName + " = " + text);
}

void LoggedPlatform::writeRegistryNumber(platform::RegistryHive hive, const std::string& key,
                                         const std::string& valueName, std::uint32_t number)
{
    system_.writeRegistryNumber(hive, key, valueName, number);
    log_.write("Registry value set: " + hivePrefix(hive) + key + " " + valueName + " = " + std::to_string(number));
}

void LoggedPlatform::removeRegistryKey(platform::RegistryHive hive, const std::string& key)
{
    system_.removeRegistryKey(hive, key);
    log_.write("Registry key removed: " + hivePrefix(hive) + key);
}

bool LoggedPlatform::removeRegistryValue(platform::RegistryHive hive, const std::string& key,
                                         const std::string& valueName)
{
    // False is handed back without a line, so the log names only values that were really removed.
    const bool removed = system_.removeRegistryValue(hive, key, valueName);
    if (removed)
        log_.write("Registry value removed: " + hivePrefix(hive) + key + " " + valueName);
    return removed;
}

void LoggedPlatform::removeProgramAfterExit()
{
    system_.removeProgramAfterExit();
    // The program's file may be unknown; the line then ends without a name.
    log_.write("Removed once the program has ended: " + system_.programFile().value_or(""));
}

std::vector<std::string> LoggedPlatform::restartApplications()
{
    // Declared outside the try block so that the loop below can log one line for each application.
    std::vector<std::string> restarted;
    try {
        restarted = system_.restartApplications();
    } catch (const platform::Error& error) {
        // Unlike the other calls here, this one logs its failure too. Other types of exception
        // pass through without a line.
        log_.write(std::string("Applications not restarted: ") + error.what());
        throw;
    }
    for (const std::string& application : restarted)
        log_.write("Application restarted: " + application);
    return restarted;
}

void LoggedPlatform::replaceFile(const std::string& source, const std::string& target)
{
    system_.replaceFile(source, target);
    // A source with a stored length is a partial file going into place. If 2048 bytes were written
    // to it, the line is "File written: TARGET (2048 bytes)"; a source without an entry is logged
    // as a plain move.
    const auto partial = partialSizes_.find(source);
    if (partial == partialSizes_.end()) {
        log_.write("File moved: " + source + " -> " + target);
        return;
    }
    log_.write(writtenLine(target, partial->second));
    // Erased only after the line has read the length through the iterator. Dropping the entry
    // keeps a later file of the same path from being taken for this one.
    partialSizes_.erase(partial);
}

}  // namespace setup

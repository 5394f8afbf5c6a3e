#include "PackageFolder.h"

#include "Refusal.h"
#include "SetupProgram.h"
#include "Text.h"
#include "package/CarriedPackage.h"
#include "package/DamagedSetup.h"
#include "package/FolderPackage.h"
#include "package/PackageText.h"
#include "package/SetupImage.h"
#include "platform/Error.h"

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

const char* const ConfigPath = "P:\\config.txt";
const char* const DataPath = "P:\\installdat.dat";
const char* const SetupPath = "P:\\setup.exe";
const char* const PackageRoot = "P:\\";

bool isFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

const fs::path& existingFolder(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw Refusal(quoted(folder.string()) + " is not a folder. Give the folder that holds config.txt and "
                                                "installdat.dat, or a single-file setup.");
    return folder;
}

// The package's folder, or a single-file setup's folder, as drive P:.
platform::sim::SimSettings machineFor(const fs::path& folder, unsigned codePage, const std::optional<fs::path>& target)
{
    platform::sim::SimSettings settings;
    settings.codePage = codePage;
    if (isFile(folder))
        settings.programFile = mapFileFolder(settings, 'P', folder);
    else
        settings.drives['P'].hostFolder = existingFolder(folder).string();
    if (target)
        settings.drives['T'].hostFolder = existingFolder(*target).string();
    return settings;
}

}  // namespace

PackageFolder::PackageFolder(const fs::path& folder, unsigned codePage, const std::optional<fs::path>& target)
    : folder_(folder), platform_(machineFor(folder, codePage, target))
{
    const auto program = platform_.programFile();
    if (!program) {
        source_ = std::make_unique<package::FolderPackage>(PackageRoot);
        return;
    }
    const std::string subject = quoted(folder.string());
    const std::string advice = "Make the single-file setup again with mkpackage build --single-file.";
    std::optional<package::EmbeddedPackage> embedded;
    try {
        embedded = package::readEmbeddedPackage(platform_, *program);
    } catch (const package::DamagedSetup& damaged) {
        throw Refusal(subject + " is damaged: " + damaged.reason() + "; the installer would say \"" + damaged.what() +
                      "\" and install nothing. " + advice);
    }
    if (!embedded)
        throw Refusal(subject +
                      " carries no package; run as it is, it would install from config.txt and "
                      "installdat.dat in its current folder. " +
                      advice);
    source_ = std::make_unique<package::CarriedPackage>(std::move(*embedded), PackageRoot);
    carried_ = true;
}

// Reading a FIFO or a device may wait forever or never end, so the sim refuses to open one as a
// file; looking first lets the refusal say what the entry is. The sim's own check on the opened
// file still holds should the entry be swapped in between.
void PackageFolder::requirePlainFile(const char* windowsPath, const char* name)
{
    std::error_code error;
    fs::file_status status;
    try {
        status = fs::status(platform_.hostPath(windowsPath), error);
    } catch (const platform::Error&) {
        return;
    }
    if (!error && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status))
        throw Refusal(quoted((folder_ / name).string()) +
                      " is not a plain file but a FIFO, a socket or a device; the installer reads only files on a "
                      "disk. Put the package's own " +
                      name + " there, as mkpackage build makes it.");
}

config::ConfigList PackageFolder::loadConfig()
{
    config::ConfigList list;
    if (!carried_)
        requirePlainFile(ConfigPath, "config.txt");
    try {
        source_->loadConfig(list, platform_);
    } catch (const package::DamagedText& damage) {
        throw Refusal("config.txt " + damage.reason() + "; the installer would say \"" + damage.what() +
                      "\" and install nothing. Make the package again with mkpackage build, which writes UTF-8.");
    } catch (const platform::Error& error) {
        throw Refusal((folder_ / "config.txt").string() + " cannot be loaded (" + error.what() +
                      "); the installer would say \"Config.txt is corrupted . Please use a good copy of this "
                      "package \" and install nothing. Make the package again with mkpackage build.");
    }
    return list;
}

std::optional<std::uint64_t> PackageFolder::dataLength()
{
    if (carried_)
        return openData()->size();
    requirePlainFile(DataPath, "installdat.dat");
    const auto attributes = platform_.attributes(DataPath);
    if (!attributes || (*attributes & platform::Platform::DirectoryAttribute) != 0)
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t length = fs::file_size(platform_.hostPath(DataPath), error);
    if (error)
        return std::nullopt;
    return length;
}

std::unique_ptr<platform::File> PackageFolder::openData()
{
    if (carried_) {
        try {
            return source_->openData(platform_);
        } catch (const platform::Error& error) {
            throw Refusal(quoted(folder_.string()) + " cannot be read (" + error.what() + ").");
        }
    }
    requirePlainFile(DataPath, "installdat.dat");
    try {
        return source_->openData(platform_);
    } catch (const platform::Error& error) {
        throw Refusal((folder_ / "installdat.dat").string() + " cannot be opened (" + error.what() +
                      "); the installer would stop there too. Make the package again with mkpackage build.");
    }
}

std::optional<CarriedPackage> PackageFolder::setupBeside()
{
    const auto attributes = platform_.attributes(SetupPath);
    if (carried_ || !attributes || (*attributes & platform::Platform::DirectoryAttribute) != 0)
        return std::nullopt;
    try {
        return carriedPackage(platform_, SetupPath);
    } catch (const platform::Error& error) {
        throw Refusal((folder_ / "setup.exe").string() + " cannot be read (" + error.what() + ").");
    }
}

}  // namespace mkpackage

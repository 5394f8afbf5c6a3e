// The whole install run on the simulated machine, fed a package made of the fuzz input: the first
// two bytes give the length of config.txt (the top bit set: the package is carried by the program
// as a single-file setup, installdat.dat compressed), the bytes after it are installdat.dat. config.txt may
// be of either form: UTF-8, with its marker after the table, or 8-bit, in code page 1252. The user takes
// every offer and answers every box. Whatever the package, nothing outside the install folder
// and the Start-menu group may change; a crash or a hang is a finding too.
#include "SetupSim.h"
#include "SyntheticProgram.h"
#include "config/ConfigList.h"
#include "package/PackageDescription.h"
#include "package/PackageHeader.h"
#include "package/PackageText.h"
#include "platform/sim/SimPlatform.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const UserActions =
    "click Formx.Go\nclick ULAform.Agree\nclick InstallDirectory.Continue\nok\nok\nok\nok\n";

// Drive C of the machine: the package in "\pkg", "\Program files" and the Programs folder.
class Machine {
public:
    Machine()
    {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        root_ = base / ("install-fuzz-" + std::to_string(getpid()));
    }

    ~Machine() { fs::remove_all(root_); }

    const fs::path& root() const { return root_; }

    void reset(const std::string& config, const std::string& data, bool carried)
    {
        fs::remove_all(root_);
        fs::create_directories(root_ / "pkg");
        fs::create_directories(root_ / "Program files");
        fs::create_directories(root_ / "Programs");
        carried_ = carried;
        if (carried) {
            std::ofstream(root_ / "pkg" / "setup.exe", std::ios::binary)
                << synthetic::program() +
                       synthetic::packageHeader(package::PackageHeader::CompressedVersion,
                                                static_cast<std::uint32_t>(config.size()), data.size()) +
                       config + data;
        } else {
            std::ofstream(root_ / "pkg" / "config.txt", std::ios::binary) << config;
            std::ofstream(root_ / "pkg" / "installdat.dat", std::ios::binary) << data;
        }
    }

    platform::sim::SimSettings settings() const
    {
        platform::sim::SimSettings settings;
        settings.drives['C'].hostFolder = root_.string();
        settings.drives['C'].freeSpace = 100000000;
        settings.currentDirectory = "C:\\pkg";
        if (carried_)
            settings.programFile = "C:\\pkg\\setup.exe";
        settings.registry.push_back({"Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer", "Shell Folders",
                                     "Programs", std::string("C:\\Programs")});
        return settings;
    }

    // Every entry below the root by its path relative to it: a folder as "/", a file as its bytes.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            const std::string relative = fs::relative(entry.path(), root_).string();
            if (entry.is_directory()) {
                entries[relative] = "/";
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                entries[relative] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return entries;
    }

private:
    fs::path root_;
    bool carried_ = false;
};

// The host path, relative to the drive's root, of a Windows path below it, as the sim spells it:
// "/" between the names, two "\\" in a row read as one.
std::string hostRelative(const std::string& windowsPath)
{
    std::string path;
    for (const char c : windowsPath) {
        if (c != '\\')
            path += c;
        else if (path.empty() || path.back() != '/')
            path += '/';
    }
    return path;
}

bool startsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

[[noreturn]] void finding(const std::string& entry)
{
    std::fprintf(stderr, "changed outside the install folder and the group: %s\n", entry.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static Machine machine;
    if (size < 2)
        return 0;
    const bool carried = (bytes[1] & 0x80) != 0;
    const std::size_t configLength = std::min<std::size_t>(size - 2, bytes[0] | ((bytes[1] & 0x7f) << 8));
    const std::string config(reinterpret_cast<const char*>(bytes) + 2, configLength);
    const std::string data(reinterpret_cast<const char*>(bytes) + 2 + configLength, size - 2 - configLength);

    machine.reset(config, data, carried);
    const auto before = machine.snapshot();
    std::istringstream script(UserActions);
    std::ostringstream transcript;
    setupsim::runSetupSim(machine.settings(), script, transcript);
    const auto after = machine.snapshot();

    // The installer reads the lines as the configuration list splits them, in UTF-8 as the
    // package's form has them or converted from the machine's code page; a package whose bytes
    // are no text in its form may change nothing. It appends each name straight to the install
    // path, the chosen directory and line 1; a line 1 without its final "\\" makes the names run
    // on from the folder's, as the package format has it, so what may change is whatever begins
    // with that text. The group folder always ends in "\\".
    config::ConfigList list;
    list.setText(config);
    package::PackageDescription description;
    bool readable = true;
    try {
        platform::sim::SimPlatform platform(machine.settings());
        description = package::PackageDescription::parse(std::move(list), platform);
    } catch (const package::DamagedText&) {
        readable = false;
    }
    const std::string installPath = hostRelative("Program files\\" + description.installFolder());
    const std::string groupFolder = hostRelative("Programs\\" + description.group() + "\\");
    const auto allowed = [&](const std::string& entry) {
        return readable && (startsWith(entry + "/", installPath) || startsWith(entry + "/", groupFolder));
    };
    for (const auto& [entry, contents] : after) {
        const auto old = before.find(entry);
        if (!allowed(entry) && (old == before.end() || old->second != contents))
            finding(entry);
    }
    for (const auto& [entry, contents] : before)
        if (!allowed(entry) && !after.count(entry))
            finding(entry);
    return 0;
}

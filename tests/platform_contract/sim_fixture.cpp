/*
 * Runs the contract tests on a simulated machine whose drive C is a temporary host folder. File
 * helpers turn a "C:\..." path into its host path and work on that file directly, while registry
 * values, disk space and held files are set on the SimPlatform. That one object serves as both
 * platform() and machine(), so what a test arranges is what the calls under test meet.
 */
#include "HostTempFolder.h"
#include "PlatformUnderTest.h"
#include "platform/Error.h"
#include "platform/sim/SimPlatform.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <stdexcept>

namespace {

using platform::sim::SimPlatform;
using platform::sim::SimSettings;

// The simulated machine over a temporary host folder: drive C with an empty "C:\Scratch".
class SimPlatformUnderTest : public PlatformUnderTest {
public:
    SimPlatformUnderTest() : platform_(settings(host_)) {}

    platform::Platform& platform() override { return platform_; }

    platform::MachineScopes& machine() override { return platform_; }

    std::string scratch() override { return "C:\\Scratch"; }

    void writeFile(const std::string& path, const std::string& bytes) override
    {
        std::ofstream out(platform_.hostPath(path), std::ios::binary | std::ios::trunc);
        out << bytes;
        // Flushing here brings a failed write to light; left to the destructor, it would pass
        // unnoticed.
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + path);
        }
    }

    std::optional<std::string> readFile(const std::string& path) override
    {
        std::string hostPath;
        try {
            hostPath = platform_.hostPath(path);
        } catch (const platform::IoError&) {
            // A path that cannot be mapped to the host counts as a missing file. An empty file
            // gives an empty string instead.
            return std::nullopt;
        }
        std::ifstream in(hostPath, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The simulated shell keeps a shortcut as lines "target=", "arguments=" and "workdir=".
    ShortcutFields readShortcut(const std::string& path) override
    {
        std::ifstream in(platform_.hostPath(path), std::ios::binary);
        ShortcutFields fields;
        for (std::string line; std::getline(in, line);) {
            // Only the first "=" splits the line, so "arguments=/D=x" gives the value "/D=x". A
            // line without one becomes a field name with an empty value.
            const auto equals = line.find('=');
            const std::string field = line.substr(0, equals);
            const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
            if (field == "target")
                fields.target = value;
            else if (field == "arguments")
                fields.arguments = value;
            else if (field == "workdir")
                fields.workingDirectory = value;
        }
        return fields;
    }

    void makeReadOnly(const std::string& path) override
    {
        if (chmod(platform_.hostPath(path).c_str(), 0444) != 0) {
            throw std::runtime_error("cannot make read-only: " + path);
        }
    }

    void setRegistryValue(const std::string& key, const std::string& subkey, const std::string& valueName,
                          std::optional<std::string> text, std::optional<unsigned> number) override
    {
        // Text wins if both are given; with neither, the value is removed.
        if (text) {
            platform_.setRegistryValue({key, subkey, valueName, *text});
        } else if (number) {
            platform_.setRegistryValue({key, subkey, valueName, std::uint32_t{*number}});
        } else {
            platform_.removeRegistryValue(key, subkey, valueName);
        }
    }

    bool makeLink(const std::string& link, const std::string& target, bool) override
    {
        // Only the parent folder goes through hostPath, and the link's own name is added as it
        // stands: "C:\Scratch\Install\sub" splits into "C:\Scratch\Install" and "sub". The unnamed
        // flag is not needed, as a host symlink is made the same way for files and folders. A
        // failure throws, so the result is always true.
        const std::string folder = link.substr(0, link.rfind('\\'));
        const std::string name = link.substr(link.rfind('\\') + 1);
        std::filesystem::create_symlink(platform_.hostPath(target), platform_.hostPath(folder) + "/" + name);
        return true;
    }

    bool limitWritableBytes(std::uint64_t bytes) override
    {
        platform_.limitWritableBytes('c', bytes);
        return true;
    }

    void holdOpen(const std::string& path) override { platform_.holdFile(path, "ContractTest"); }
    void letGo(const std::string& path) override { platform_.releaseFile(path); }

private:
    // Static because it runs in the constructor's initialiser list, before platform_ exists; it
    // may use only the host folder passed in.
    static SimSettings settings(const HostTempFolder& host)
    {
        SimSettings settings;
        settings.drives['c'].hostFolder = host.folder("c");
        host.folder("c/Scratch");
        // The folders of both scopes that a fresh Windows has.
        host.folder("c/Program Files");
        host.folder("c/Users/u/AppData/Local");
        host.folder("c/ProgramData/Microsoft/Windows/Start Menu/Programs");
        // The simulated program is any file; this one starts as a Windows program does.
        std::ofstream(host.folder("c") + "/setup.exe", std::ios::binary) << "MZ";
        // The same file as written above, but named as the simulated machine sees it.
        settings.programFile = "C:\\setup.exe";
        return settings;
    }

    // Must stay declared before platform_: members are built in this order, and settings(host_)
    // needs a finished host folder. Destruction runs the other way, so the platform goes before
    // the folder beneath it.
    HostTempFolder host_;
    SimPlatform platform_;
};

}  // namespace

std::unique_ptr<PlatformUnderTest> makePlatformUnderTest()
{
    return std::make_unique<SimPlatformUnderTest>();
}

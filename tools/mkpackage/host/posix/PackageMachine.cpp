#include "PackageMachine.h"

#include "platform/sim/CodePage.h"
#include "platform/sim/SimPlatform.h"

namespace mkpackage::host {

namespace fs = std::filesystem;

namespace {

// The folder of `file` as drive `letter`; returns the Windows path of the file there.
std::string mapFileFolder(platform::sim::SimSettings& machine, char letter, const fs::path& file)
{
    machine.drives[letter].hostFolder = fs::absolute(file).parent_path().string();
    return std::string(1, letter) + ":\\" + file.filename().string();
}

}  // namespace

// The package's folder, or a single-file setup's folder, is drive P:; the target is drive T:.
PackageMachine packageMachine(const fs::path& folder, bool isProgram, unsigned codePage,
                              const std::optional<fs::path>& target)
{
    platform::sim::SimSettings settings;
    settings.codePage = codePage;
    PackageMachine machine;
    if (isProgram) {
        const std::string program = mapFileFolder(settings, 'P', folder);
        settings.programFile = program;
        machine.programFile = program;
    } else {
        settings.drives['P'].hostFolder = folder.string();
    }
    if (target)
        settings.drives['T'].hostFolder = target->string();
    auto platform = std::make_unique<platform::sim::SimPlatform>(settings);
    machine.hostPath = [sim = platform.get()](const std::string& windowsPath) { return sim->hostPath(windowsPath); };
    machine.platform = std::move(platform);
    machine.packageRoot = "P:\\";
    machine.targetRoot = "T:\\";
    return machine;
}

std::optional<unsigned> codePageNamed(const std::string& text)
{
    return platform::sim::CodePage::fromText(text);
}

const char* const KnownCodePages = platform::sim::CodePage::KnownNumbers;

}  // namespace mkpackage::host

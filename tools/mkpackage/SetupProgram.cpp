#include "SetupProgram.h"

#include "Refusal.h"
#include "Text.h"
#include "install/DamagedSetup.h"
#include "install/ForwardReader.h"
#include "install/ProgramImage.h"
#include "platform/sim/SimPlatform.h"

namespace mkpackage {

namespace fs = std::filesystem;

std::string mapFileFolder(platform::sim::SimSettings& machine, char letter, const fs::path& file)
{
    machine.drives[letter].hostFolder = fs::absolute(file).parent_path().string();
    return std::string(1, letter) + ":\\" + file.filename().string();
}

std::uint64_t plainProgramEnd(const fs::path& setupExe)
{
    const std::string subject = "--setup " + quoted(setupExe.string());
    platform::sim::SimSettings machine;
    const std::string path = mapFileFolder(machine, 'S', setupExe);
    platform::sim::SimPlatform platform(machine);
    const auto file = platform.openForReading(path);
    install::ForwardReader reader(*file);
    install::ProgramImage image;
    try {
        image = install::readProgramImage(reader);
    } catch (const install::DamagedSetup& damaged) {
        throw Refusal(subject + " is not a Windows program: " + damaged.reason() +
                      ". Give the setup.exe that the Windows build makes.");
    }
    if (image.certificates)
        throw Refusal(subject + " is signed; a package added after a signature breaks it. Give the unsigned "
                                "setup.exe and sign the single-file setup that mkpackage writes.");
    const std::uint64_t size = file->size();
    if (size != image.imageEnd)
        throw Refusal(subject + " is not a plain setup program: its program image ends at byte " +
                      std::to_string(image.imageEnd) + " of " + std::to_string(size) +
                      " (a package or debugging data follow it). Give the release setup.exe that "
                      "the Windows build makes, or strip it first.");
    return image.imageEnd;
}

}  // namespace mkpackage

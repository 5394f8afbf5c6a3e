/*
 * Judges whether a setup program may be used for a build by reading it through the package code.
 * carriedPackage sorts a file into a Kind, CarriedPackage::problem words the kinds that stand in
 * the way, and plainProgramEnd and requireNoCarriedPackage turn those words into a Refusal.
 * plainProgramEnd goes on to check for a signature and compare lengths, as the package is to
 * follow straight after the program image.
 */
#include "SetupProgram.h"

#include "Refusal.h"
#include "Text.h"
#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "package/DamagedSetup.h"
#include "package/ForwardReader.h"
#include "package/ProgramImage.h"
#include "package/SetupImage.h"
#include "PackageFolder.h"
#include "PackageMachine.h"

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

const char* const GiveTheBuiltProgram = "Give the setup.exe that the Windows build makes.";

package::ProgramImage readImage(platform::Platform& platform, const std::string& path)
{
    const auto file = platform.openForReading(path);
    package::ForwardReader reader(*file);
    return package::readProgramImage(reader);
}

std::string subjectOf(const fs::path& setupExe)
{
    return "--setup " + quoted(setupExe.u8string());
}

}  // namespace

std::optional<std::string> CarriedPackage::problem() const
{
    if (kind == Kind::Package)
        return "carries a package of its own (" + detail +
               "), so it is a single-file setup and installs the files it carries, not those beside it";
    if (kind == Kind::Damaged)
        return "is damaged (" + detail + "), so it installs nothing: it says \"" + package::DamagedSetup::Message +
               "\"";
    // NotAProgram yields nothing, just as None does, so a caller that must tell them apart looks
    // at `kind` first, as plainProgramEnd does.
    return std::nullopt;
}

CarriedPackage carriedPackage(platform::Platform& platform, const std::string& path)
{
    try {
        const auto package = package::readEmbeddedPackage(platform, path);
        if (!package)
            return {CarriedPackage::Kind::None, ""};
        config::ConfigList list;
        // The name is taken from the carried configuration, so that a refusal can say which
        // program the setup would install.
        list.setText(package->configText);
        return {CarriedPackage::Kind::Package, quoted(list.line(config::lines::ProgramName))};
    } catch (const package::DamagedSetup& damaged) {
        // The start-up calls a file that is no program at all damaged too; the program's headers
        // alone tell the two apart.
        try {
            // Only whether this throws matters; the image is discarded. Headers that can be read
            // let the first finding, Damaged, stand.
            readImage(platform, path);
        } catch (const package::DamagedSetup& notAProgram) {
            return {CarriedPackage::Kind::NotAProgram, notAProgram.reason()};
        }
        return {CarriedPackage::Kind::Damaged, damaged.reason()};
    }
}

CarriedPackage carriedPackage(const fs::path& file)
{
    auto machine = host::packageMachine(file, true, PackageFolder::DefaultCodePage);
    return carriedPackage(*machine.platform, *machine.programFile);
}

std::uint64_t plainProgramEnd(const fs::path& setupExe)
{
    const std::string subject = subjectOf(setupExe);
    auto machine = host::packageMachine(setupExe, true, PackageFolder::DefaultCodePage);
    platform::Platform& platform = *machine.platform;
    const std::string& path = *machine.programFile;
    const CarriedPackage carried = carriedPackage(platform, path);
    if (carried.kind == CarriedPackage::Kind::NotAProgram)
        throw Refusal(subject + " is not a Windows program: " + carried.detail + ". " + GiveTheBuiltProgram);
    if (const auto problem = carried.problem())
        throw Refusal(subject + " " + *problem + ". " + GiveTheBuiltProgram);
    const package::ProgramImage image = readImage(platform, path);
    // Tested before the size, so that a signed program gets the advice about signing, not the
    // general message about bytes after the image.
    if (image.certificates)
        throw Refusal(subject + " is signed; a package added after a signature breaks it. Give the unsigned "
                                "setup.exe and sign the single-file setup that mkpackage writes.");
    const std::uint64_t size = platform.openForReading(path)->size();
    // An image ending at byte 500000 in a file of 500120 bytes is refused; when both are 500000,
    // that offset is returned as the place for the package.
    if (size != image.imageEnd)
        throw Refusal(subject + " is not a plain setup program: its program image ends at byte " +
                      std::to_string(image.imageEnd) + " of " + std::to_string(size) +
                      " (debugging data or other bytes follow it). Give the release setup.exe that the Windows "
                      "build makes, or strip it first.");
    return image.imageEnd;
}

// Makes no test of its own for a signature or the file's length, because in a two-file build the
// package lies beside the program and is not appended to it.
void requireNoCarriedPackage(const fs::path& setupExe)
{
    if (const auto problem = carriedPackage(setupExe).problem())
        throw Refusal(subjectOf(setupExe) + " " + *problem + ". " + GiveTheBuiltProgram);
}

}  // namespace mkpackage

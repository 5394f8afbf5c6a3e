/*
 * Opens the package, reads its description and then its texts; the first step that fails ends the
 * work, and what earlier steps filled in is kept.
 */
#include "app/OpenedPackage.h"

#include "package/PackageText.h"

namespace setup {

OpenedPackage openPackage(platform::Platform& platform)
{
    OpenedPackage opened;
    // To be called only inside a catch block, where current_exception has something to keep. It
    // moves the result out, so each caller returns at once.
    const auto stop = [&](OpenedPackage::Problem problem) {
        opened.problem = problem;
        opened.error = std::current_exception();
        return std::move(opened);
    };
    try {
        opened.source = package::openOwnPackage(platform);
    } catch (const std::exception&) {
        return stop(OpenedPackage::Problem::DamagedProgram);
    }
    try {
        opened.description = opened.source->describe(platform);
        opened.described = true;
    } catch (const package::DamagedText&) {
        return stop(OpenedPackage::Problem::Damaged);
    } catch (const std::exception&) {
        return stop(OpenedPackage::Problem::Unreadable);
    }
    try {
        opened.texts = package::readPublisherTexts(opened.description, *opened.source, platform);
    } catch (const std::exception&) {
        return stop(OpenedPackage::Problem::Damaged);
    }
    return opened;
}

}  // namespace setup

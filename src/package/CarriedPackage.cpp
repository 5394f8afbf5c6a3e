/*
 * Serves a package out of the setup program's own file, using the text, offsets and lengths held
 * in `package_`.
 */
#include "package/CarriedPackage.h"

#include "config/ConfigList.h"
#include "package/DamagedSetup.h"
#include "package/DecodedData.h"
#include "package/FileWindow.h"
#include "package/ForwardReader.h"

namespace package {

void CarriedPackage::loadBytes(config::ConfigList& list, platform::Platform&) const
{
    list.setText(package_.configText);
}

std::unique_ptr<platform::ReadableFile> CarriedPackage::openData(platform::Platform& platform) const
{
    auto file = platform.openForReading(package_.programFile);
    // False when the file ends before the data's offset.
    if (!ForwardReader(*file).skipTo(package_.dataOffset))
        throw DamagedSetup("the file has become shorter since the installer started");
    // The window starts where the skip stopped and ends the data after `dataLength` bytes.
    // Ownership nests: the decoder holds the window, which holds the file.
    auto window = std::make_unique<FileWindow>(std::move(file), package_.dataLength);
    if (package_.compressed)
        return std::make_unique<DecodedData>(std::move(window), platform.jobs(), platform.jobs().processors());
    return window;
}

ProgramAlone CarriedPackage::programAlone(platform::Platform&, const std::string&) const
{
    return {package_.programEnd, package_.certificateEntryAt};
}

}  // namespace package

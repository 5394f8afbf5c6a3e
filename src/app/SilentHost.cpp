#include "app/SilentHost.h"

#include "app/DeniedFolder.h"
#include "app/LogLines.h"
#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "ui/Application.h"
#include "windows/Progressor.h"

namespace setup {

SilentHost::SilentHost(ui::Application& application, const package::PackageDescription& package, const std::string& directory,
                       const CommandLine& line, RunLog& log, std::optional<std::string> licenseSha256)
    : application_(application),
      package_(package),
      directory_(directory),
      display_(line.display),
      noCancel_(line.noCancel),
      allowDowngrade_(line.allowDowngrade),
      log_(log),
      licenseSha256_(std::move(licenseSha256)),
      inUse_(application, line.display, line.closeApplications, log)
{
}

std::optional<int> SilentHost::offerAllUsers(const std::string& directory)
{
    throw platform::Error(deniedDirectoryMessage(directory));
}

install::Answer SilentHost::agree()
{
    // An administrator can tell from the digest which of the publisher's texts was accepted.
    if (licenseSha256_)
        log_.write("Agreement: the publisher's licence, SHA-256 " + *licenseSha256_ + ", accepted by running silently");
    else
        log_.write("Agreement: accepted by running silently");
    return install::Answer::GoOn;
}

std::optional<install::InstallTarget> SilentHost::chooseDirectory()
{
    // As the install-directory window does: the directory becomes the current one and is read
    // back in the system's spelling. The system keeps the drive letter as it was given, so a
    // lower-case one ("/DIR=c:\") is raised here: only the window's own drive selector spells a
    // root in lower case, and only that asks "kkk".
    platform::Platform& platform = application_.platform();
    platform.setCurrentDirectory(directory_);
    std::string directory = platform.currentDirectory();
    if (directory.size() > 1 && directory[1] == ':')
        directory[0] = platform::upperAscii(directory[0]);
    log_.write(directoryLine(directory));

    const install::SpaceCheck space = install::checkSpace(platform, package_, directory);
    log_.write(spaceLine(space));
    space.require();
    return install::InstallTarget{platform::lowerAscii(directory.front()), directory};
}

install::ProgressView& SilentHost::showProgress()
{
    if (display_ != Display::ProgressOnly)
        return noProgress_;
    TGaugeform& progress = application_.createForm(std::make_unique<TGaugeform>(application_, package_));
    progress.Cancel.setEnabled(!noCancel_);
    progress.showNow();
    return progress.view();
}

void SilentHost::inform(const std::string& text)
{
    log_.write("Message: " + text);
}

void SilentHost::note(const std::string& line)
{
    log_.write(line);
}

}  // namespace setup

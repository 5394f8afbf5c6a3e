#include "install/ProductFolder.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/InstallFolderNames.h"
#include "package/PackageText.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

namespace install {

void requireFolderFreeFor(platform::Platform& platform, const config::ConfigList& list, const std::string& installPath)
{
    const std::string saved = installPath + RecordName;
    if (!platform.attributes(saved))
        return;
    config::ConfigList other;
    try {
        other.load(platform, saved);
        // The record keeps its package's form, and is read as that package was.
        package::readPackageText(other, platform);
    } catch (const platform::Error&) {
        // Not a record that any product could be removed by: the install writes its own over it.
        return;
    }
    const std::string installed = other.line(config::lines::ProgramName);
    const std::string installing = list.line(config::lines::ProgramName);
    if (platform::sameNameIgnoringCase(installed, installing))
        return;
    throw platform::Error("The folder " + installPath + " holds " + installed + " already, so " + installing +
                      " cannot be installed into it . Please choose another directory, or remove " + installed +
                      " first .");
}

}  // namespace install

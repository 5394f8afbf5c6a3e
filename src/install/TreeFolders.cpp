/*
 * Creates folders below the install folder on demand: both public methods go through makeOne,
 * which asks its own memory first, then the disk, and creates last.
 */
#include "install/TreeFolders.h"

#include "install/LongPath.h"
#include "platform/EntryPath.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

namespace install {

void TreeFolders::makeFoldersFor(const std::string& path)
{
    for (const std::string& folder : platform::enclosingFolders(path))
        makeOne(folder);
}

void TreeFolders::makeFolder(const std::string& path)
{
    makeFoldersFor(path);
    makeOne(path);
}

void TreeFolders::makeOne(const std::string& folder)
{
    // Upper-casing makes "Bin" and "BIN" one entry, so the second spelling returns here.
    if (!present_.insert(platform::upperCaseName(folder)).second)
        return;
    const std::string path = installPath_ + folder;
    if (platform_.directoryExists(path))
        return;
    namingLongPath(path, [&] { platform_.createDirectory(path); });
    made_.push_back(folder);
}

}  // namespace install

/*
 * Prints a package's file table and reports by its return value whether everything could be read.
 * The package is opened and described first, then the table, the checksum list and the carried
 * texts are read in turn, and the first failure ends the run with a hint to run check. What was
 * readable before a failure is still printed.
 */
#include "List.h"

#include "CarriedTextsReport.h"
#include "PackageFolder.h"
#include "PackageTable.h"
#include "Text.h"
#include "config/IntegerLine.h"
#include "package/ChecksumList.h"
#include "package/PackageDescription.h"

namespace mkpackage {

int list(const std::filesystem::path& folder, unsigned codePage, std::ostream& out, std::ostream& err)
{
    PackageFolder package(folder, codePage);
    const package::PackageDescription description = package.describe();
    const std::string hint = " Run: mkpackage check " + quoted(folder.u8string());
    PackageTable table;
    try {
        table = readTable(description);
    } catch (const config::ConversionError& error) {
        err << "mkpackage: the file count of config.txt is unreadable: " << error.what() << "." << hint << '\n';
        return 1;
    }
    // An empty optional means that the package has no checksum list, which is no error. A damaged
    // list arrives as an exception instead; the table is then printed without digests before the
    // failure is reported.
    std::optional<package::ChecksumList> checksums;
    try {
        checksums = description.checksumList();
    } catch (const package::DamagedChecksumList& damage) {
        printTable(table, std::nullopt, out);
        err << "mkpackage: the checksum list is damaged: " << damage.what() << "." << hint << '\n';
        return 1;
    }
    printTable(table, checksums, out);
    if (const auto damage = printCarriedTexts(description, out, false).damage) {
        err << "mkpackage: " << *damage << hint << '\n';
        return 1;
    }
    // This comes after the printing, so an incomplete table is still shown as far as it was read.
    if (!table.dataBytes || table.missingEntries > 0) {
        err << "mkpackage: the file table is incomplete." << hint << '\n';
        return 1;
    }
    return 0;
}

}  // namespace mkpackage

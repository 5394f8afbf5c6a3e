/*
 * Reports on the licence and the welcome text that a package carries. printCarriedTexts works from
 * the property lines alone, while carriedTextsDamage also has the bytes in the data file read.
 */
#include "CarriedTextsReport.h"

#include "PackageFolder.h"
#include "package/PackageDescription.h"
#include "package/PackageText.h"
#include "package/PublisherTexts.h"

#include <algorithm>

namespace mkpackage {

CarriedTextsSummary printCarriedTexts(const package::PackageDescription& description, std::ostream& out, bool absentToo)
{
    CarriedTextsSummary summary;
    std::vector<package::CarriedTextEntry> entries;
    try {
        entries = description.carriedTexts();
    } catch (const package::DamagedText& damage) {
        // Returns before anything is printed, with `bytes` still 0.
        summary.damage = damage.what();
        return summary;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"licence:   ", package::LicenseProperty},
        {"welcome:   ", package::WelcomeProperty},
    };
    for (const auto& text : texts) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const package::CarriedTextEntry& e) { return e.property == text.second; });
        if (entry != entries.end())
            out << text.first << entry->bytes << " bytes of UTF-8, after the files in installdat.dat\n";
        else if (absentToo)
            out << text.first << "none: the installer shows its built-in text\n";
    }
    // Adds up every entry, not just those printed above, because the total must cover all the
    // bytes after the files.
    for (const auto& entry : entries)
        summary.bytes += entry.bytes;
    return summary;
}

std::optional<std::string> carriedTextsDamage(PackageFolder& package, const package::PackageDescription& description)
{
    // The texts themselves are dropped; what counts is whether reading them throws. The data file
    // is opened through the callback.
    try {
        package::readPublisherTexts(description, package.platform(), [&] { return package.openData(); });
    } catch (const std::exception& damage) {
        return std::string(damage.what());
    }
    return std::nullopt;
}

}  // namespace mkpackage

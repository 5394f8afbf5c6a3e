#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace package {
class PackageDescription;
}

namespace mkpackage {

class PackageFolder;

// What the property lines say of the carried texts: the bytes they take after the files in
// installdat.dat, or why the lines are damaged.
struct CarriedTextsSummary {
    std::uint64_t bytes = 0;
    std::optional<std::string> damage;
};

// Prints the size in bytes of UTF-8 of the licence and the welcome text that the package carries;
// with `absentToo`, also that one is not carried (check's report says so, list keeps to what is).
CarriedTextsSummary printCarriedTexts(const package::PackageDescription& description, std::ostream& out, bool absentToo);

// The installer's own check of the texts' bytes against their sizes and digests: the reason it
// would refuse the package, or nothing.
std::optional<std::string> carriedTextsDamage(PackageFolder& package, const package::PackageDescription& description);

}  // namespace mkpackage

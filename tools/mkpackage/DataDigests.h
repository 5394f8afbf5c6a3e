#pragma once

#include "PackageTable.h"
#include "package/ChecksumList.h"

#include <vector>

namespace mkpackage {

class PackageFolder;

// The entries whose bytes in installdat.dat differ from their SHA-256 in `checksums`, in table
// order. Files that reach past the end of the data file are not among them: the data's length
// reports those. The table's sizes must all be known. Throws Refusal when the data cannot be read.
std::vector<const TableEntry*> filesDifferingFromList(PackageFolder& package, const PackageTable& table,
                                                      const package::ChecksumList& checksums);

}  // namespace mkpackage

#pragma once

#include "PackagePlan.h"
#include "platform/Platform.h"

#include <string>
#include <vector>

namespace mkpackage {

// config.txt for `plan`: its lines, the UTF-8 marker and the properties, then the checksum list
// of `digests`, with CR LF after every line.
std::string configText(const PackagePlan& plan, const std::vector<platform::Sha256Digest>& digests);

// Refuses, naming the installer's limit, a plan whose config.txt is larger than the installer
// loads: it would take the package for a damaged one. Asked before anything is read or written,
// as every digest takes the same room whatever the bytes. Throws Refusal.
void requireLoadableConfig(const PackagePlan& plan);

}  // namespace mkpackage

#pragma once

#include <cstdio>

namespace mkpackage::host {

// A nameless temporary file, opened for writing and reading back, that the system removes when
// it is closed, even when the tool is killed; null when the system gives none.
std::FILE* openScratchStorage();

}  // namespace mkpackage::host

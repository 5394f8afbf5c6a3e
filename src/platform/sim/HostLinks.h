#pragma once

#include <string>

namespace platform::sim {

// True when any name of the host path `hostPath` below the host folder `root` is a symbolic
// link, dangling or not; also when `hostPath` does not lie below `root` at all. The sim's
// links stand for the reparse points (symbolic links, junctions) of Windows.
bool passesThroughLink(const std::string& root, const std::string& hostPath);

}  // namespace platform::sim

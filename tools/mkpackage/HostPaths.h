#pragma once

#include <filesystem>

namespace mkpackage {

// Whether `inner` is `outer` or lies somewhere below it, once every link on the way is followed;
// either may be missing yet.
bool isWithin(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace mkpackage

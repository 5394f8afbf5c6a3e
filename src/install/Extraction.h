#pragma once

#include "platform/Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace package {
class PackedFiles;
}

namespace install {

class ProgressView;

// Cuts the packed files out of the data file into `installPath`, in the order of the file table, after checking the
// whole table (see checkFileTable): the folders each entry needs are made just before it, then the file's bytes in
// 1,024-byte blocks, then single bytes, with both bars moving. The data file is read forward from where it stands. Any
// failure stops the copy where it arises; files already written stay. A package with a checksum list has each file
// hashed as it is written and compared once it is complete: a file that differs is removed, and the copy stops with the
// damaged-package error. No destination may be the data file, the program's own file or the open log `log`. Returns
// the folders it made inside `installPath`, each after the folder it lies in.
std::vector<std::string> extractFiles(platform::File& data, const std::string& installPath,
                                      const package::PackedFiles& files, platform::Platform& platform,
                                      ProgressView& view,
                                      const std::optional<platform::FileIdentity>& log = std::nullopt);

}  // namespace install

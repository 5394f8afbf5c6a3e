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

// Whether the copy writes through a link (a symbolic link or a junction) that lies in the folder
// it copies to. Refused, every folder and file is proved to be reached from that folder through
// no link before it is made or written (Platform::requireNoLinkBelow).
enum class LinksInside { Followed, Refused };

// Cuts the packed files out of the data file into `installPath`, in the order of the file table, after checking the
// whole table (see checkFileTable): the folders each entry needs are made just before it, then the file's bytes in
// 1,024-byte blocks, then single bytes, with both bars moving. The data file is read forward from where it stands. Each
// file is written under a name of its own in its folder (see PartialFile.h), checked (its size; its SHA-256 when the
// package has a checksum package) and then moved over the file of its name in one step, so that a file already there is
// either kept whole or replaced whole. Any failure stops the copy where it arises and removes the file being written;
// files already in place stay. A file that differs from its checksum is the damaged-package error. No destination may be the data file, the program's own file or the open log `log`. Returns
// the folders it made inside `installPath`, each after the folder it lies in.
std::vector<std::string> extractFiles(platform::ReadableFile& data, const std::string& installPath,
                                      const package::PackedFiles& files, platform::Platform& platform,
                                      ProgressView& view,
                                      const std::optional<platform::FileIdentity>& log = std::nullopt,
                                      LinksInside links = LinksInside::Followed);

}  // namespace install

#pragma once

#include <filesystem>
#include <string>

namespace mkpackage {

// A licence or welcome text given to build, in the form the package carries it: UTF-8 with
// CR LF line ends. The file may be UTF-8 (a leading byte-order mark is dropped) or UTF-16, little
// or big endian, with its byte-order mark; its lines may end in CR LF, LF or CR. Throws Refusal
// naming `option` and the file when it cannot be read, is no text in its encoding, or is one
// that the installer would refuse (see package::carriedTextProblem).
std::string readPublisherText(const std::filesystem::path& file, const std::string& option);

// The same for bytes already read; throws the reason alone, as a clause.
std::string carriedForm(const std::string& bytes);

}  // namespace mkpackage

#pragma once

namespace mkpackage::help {

// What `mkpackage --help` and each subcommand's --help print.
extern const char* const Overview;
extern const char* const Build;
extern const char* const Check;
extern const char* const List;
extern const char* const Extract;
extern const char* const Manifest;

}  // namespace mkpackage::help

#pragma once

#include <string>

namespace setup {

// What a current-user run without elevation says of a chosen directory that refuses the install
// folder for want of administrator rights, naming the ways forward.

// The wizard's question: yes to install for all users instead, no to choose another directory.
std::string allUsersOffer(const std::string& directory, const std::string& programName);

// An unattended run's error, with the switches that get past it.
std::string deniedDirectoryMessage(const std::string& directory);

}  // namespace setup

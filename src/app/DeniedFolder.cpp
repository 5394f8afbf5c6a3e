/*
 * Builds the two messages for a directory that needs administrator rights. Both start with the
 * sentence from needsRights, then add either a Yes/No question or the switches to use.
 */
#include "app/DeniedFolder.h"

namespace setup {
namespace {

std::string needsRights(const std::string& directory)
{
    return "Installing into " + directory + " needs administrator rights";
}

}  // namespace

std::string allUsersOffer(const std::string& directory, const std::string& programName)
{
    return needsRights(directory) + ". Install " + programName +
           " for all users of this computer instead? Yes asks for the rights; No lets you choose another directory.";
}

std::string deniedDirectoryMessage(const std::string& directory)
{
    return needsRights(directory) + ": install for all users with /ALLUSERS, or choose another directory with /DIR";
}

}  // namespace setup

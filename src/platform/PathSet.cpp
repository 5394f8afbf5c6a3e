/*
 * Keeps paths in the order of their first insertion and finds them by upper-cased name. Inserting
 * one that differs only in case returns the first one's place and keeps its spelling.
 */
#include "platform/PathSet.h"

#include "platform/UnicodeCase.h"

namespace platform {

PathSet::PathSet(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        insert(path);
}

std::pair<std::size_t, bool> PathSet::insert(const std::string& path)
{
    const auto [place, added] = places_.emplace(upperCaseName(path), paths_.size());
    if (added)
        paths_.push_back(path);
    return {place->second, added};
}

bool PathSet::contains(const std::string& path) const
{
    return places_.count(upperCaseName(path)) != 0;
}

}  // namespace platform

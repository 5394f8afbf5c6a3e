/*
 * Keeps a map from file to holding application and a list of closed applications; close moves
 * names from the first to the second, and restart empties the second.
 */
#include "platform/sim/OtherApplications.h"

namespace platform::sim {

void OtherApplications::hold(const std::string& key, const std::string& application)
{
    holders_[key] = application;
}

void OtherApplications::release(const std::string& key)
{
    holders_.erase(key);
}

std::optional<std::string> OtherApplications::holder(const std::string& key) const
{
    const auto found = holders_.find(key);
    if (found == holders_.end())
        return std::nullopt;
    return found->second;
}

void OtherApplications::close(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        // Looked up afresh for each key: when one application holds two of them, the first closes
        // it and the second finds no holder, so it is closed and listed once. The name is a copy
        // and outlives the erased entries.
        const auto application = holder(key);
        if (!application)
            continue;
        for (auto held = holders_.begin(); held != holders_.end();)
            held = held->second == *application ? holders_.erase(held) : std::next(held);
        closed_.push_back(*application);
        tell("closed " + *application);
    }
}

std::vector<std::string> OtherApplications::restart()
{
    std::vector<std::string> restarted;
    restarted.swap(closed_);
    for (const std::string& application : restarted)
        tell("restarted " + application);
    return restarted;
}

void OtherApplications::tell(const std::string& event) const
{
    if (report_)
        report_(event);
}

}  // namespace platform::sim

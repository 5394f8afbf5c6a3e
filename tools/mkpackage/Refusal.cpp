/*
 * Keeps a refusal's reasons both as a list and joined by line breaks for what().
 */
#include "Refusal.h"

namespace mkpackage {

namespace {

std::string joined(const std::vector<std::string>& reasons)
{
    std::string text;
    for (const auto& reason : reasons)
        text += (text.empty() ? "" : "\n") + reason;
    return text;
}

}  // namespace

// The base is initialised first, so joined() reads the reasons before they are moved away.
Refusal::Refusal(std::vector<std::string> reasons) : std::runtime_error(joined(reasons)), reasons_(std::move(reasons))
{
}

Refusal::Refusal(const std::string& reason) : Refusal(std::vector<std::string>{reason})
{
}

}  // namespace mkpackage

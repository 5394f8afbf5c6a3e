#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace mkpackage {

// Stops a command with exit status 1. Each reason is a whole sentence for the publisher, printed
// on a line of its own after "mkpackage: "; a refusal carries every reason found, so that one
// run shows all there is to fix.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(std::vector<std::string> reasons);
    explicit Refusal(const std::string& reason);

    const std::vector<std::string>& reasons() const { return reasons_; }

private:
    std::vector<std::string> reasons_;
};

}  // namespace mkpackage

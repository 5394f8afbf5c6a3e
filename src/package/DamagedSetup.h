#pragma once

#include "platform/Error.h"

#include <string>

namespace package {

// The setup program's own file does not hold together: cut short by a download, or changed.
// The message is what the user sees; the reason says what was found, for the publisher's tools.
class DamagedSetup : public platform::Error {
public:
    static constexpr const char* Message = "This setup file is damaged. Please download it again.";

    explicit DamagedSetup(std::string reason) : Error(Message), reason_(std::move(reason)) {}

    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

}  // namespace package

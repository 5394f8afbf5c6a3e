#pragma once

#include <string>

namespace uninstall {

// Whatever the user sees of an uninstall run: boxes, or nothing and a log.
class UninstallHost {
public:
    virtual ~UninstallHost() = default;

    // True to go on with the removal.
    virtual bool confirm(const std::string& question) = 0;

    // The closing message, which the user acknowledges.
    virtual void inform(const std::string& text) = 0;
};

}  // namespace uninstall

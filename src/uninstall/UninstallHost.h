#pragma once

#include "install/FilesInUseCheck.h"

#include <string>

namespace uninstall {

// Whatever the user sees of an uninstall run: boxes, or nothing and a log. Installed files that
// other applications hold are its question (InUseQuestion) once the removal is confirmed.
class UninstallHost : public install::InUseQuestion {
public:
    virtual ~UninstallHost() = default;

    // True to go on with the removal.
    virtual bool confirm(const std::string& question) = 0;

    // The closing message, which the user acknowledges.
    virtual void inform(const std::string& text) = 0;
};

}  // namespace uninstall

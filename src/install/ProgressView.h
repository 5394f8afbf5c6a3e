#pragma once

#include "install/Answer.h"

#include <cstdint>
#include <string>

namespace install {

// What the extraction shows while it copies: a bar for the whole install, a bar for the file
// being copied, and a status line. "Redraw" and "paint" happen at once, inside the copy, which
// runs in one handler; keepAlive() lets the window take the user's input meanwhile.
class ProgressView {
public:
    virtual ~ProgressView() = default;

    virtual void setOverallPosition(int position) = 0;
    virtual void setFilePosition(int position) = 0;
    virtual void setStatus(const std::string& text) = 0;

    virtual void redrawFileBar() = 0;
    virtual void paintFileBar() = 0;
    virtual void paintOverallBar() = 0;
    virtual void redrawWindow() = 0;
    virtual void paintWindow() = 0;

    // The copy starts and ends (by an error too): only the view takes input in between.
    virtual void copyBegins() = 0;
    virtual void copyEnds() = 0;
    // Called at cheap points of the copy (each file, each block) with the bytes of the data
    // file copied so far. Answers Leave once the user has chosen to leave.
    virtual Answer keepAlive(std::int64_t copiedBytes) = 0;
};

}  // namespace install

#pragma once

#include <string>

namespace install {

// What the extraction shows while it copies: a bar for the whole install, a bar for the file
// being copied, and a status line. "Redraw" and "paint" happen at once, inside the copy, since
// no message loop runs while it works.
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
};

}  // namespace install

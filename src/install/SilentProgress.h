#pragma once

#include "install/ProgressView.h"

namespace install {

// A view without a window: nothing to paint, no status line to show, no user to listen to.
class WindowlessProgress : public ProgressView {
public:
    void setStatus(const std::string&) override {}
    void redrawFileBar() override {}
    void paintFileBar() override {}
    void paintOverallBar() override {}
    void redrawWindow() override {}
    void paintWindow() override {}
    void copyBegins() override {}
    void copyEnds() override {}
    Answer keepAlive(std::int64_t) override { return Answer::GoOn; }
};

// Shows nothing at all: for runs whose progress nobody watches.
class SilentProgress : public WindowlessProgress {
public:
    void setOverallPosition(int) override {}
    void setFilePosition(int) override {}
};

}  // namespace install

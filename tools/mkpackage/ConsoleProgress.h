#pragma once

#include "install/ProgressView.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace mkpackage {

// A view without a window: nothing to paint, and no status line worth a word on a console.
class WindowlessProgress : public install::ProgressView {
public:
    void setStatus(const std::string&) override {}
    void redrawFileBar() override {}
    void paintFileBar() override {}
    void paintOverallBar() override {}
    void redrawWindow() override {}
    void paintWindow() override {}
};

// The installer's two bars as one line of text: rewritten in place with "\r" on a terminal;
// elsewhere (a log, a pipe) a new line whenever a bar has moved by a tenth, so that a log stays
// short.
class ConsoleProgress : public WindowlessProgress {
public:
    ConsoleProgress(std::ostream& out, bool terminal);

    // Ends the line that a terminal shows, so that what follows, an error too, starts on a line
    // of its own.
    ~ConsoleProgress() override;

    ConsoleProgress(const ConsoleProgress&) = delete;
    ConsoleProgress& operator=(const ConsoleProgress&) = delete;

    void setOverallPosition(int position) override;
    void setFilePosition(int position) override;

private:
    void show();

    std::ostream& out_;
    bool terminal_;
    int overall_ = 0;
    int file_ = 0;
    std::optional<std::pair<int, int>> shown_;  // the positions on the line last written
};

// Shows nothing: small packages are cut out faster than a percentage could be read.
class SilentProgress : public WindowlessProgress {
public:
    void setOverallPosition(int) override {}
    void setFilePosition(int) override {}
};

}  // namespace mkpackage

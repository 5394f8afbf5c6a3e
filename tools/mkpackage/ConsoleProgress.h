#pragma once

#include "install/SilentProgress.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace mkpackage {

// The installer's two bars as one line of text: rewritten in place with "\r" on a terminal;
// elsewhere (a log, a pipe) a new line whenever a bar has moved by a tenth, so that a log stays
// short.
class ConsoleProgress : public install::WindowlessProgress {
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

}  // namespace mkpackage

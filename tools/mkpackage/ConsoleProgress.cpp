#include "ConsoleProgress.h"

namespace mkpackage {

namespace {

constexpr int LogStep = 10;

}  // namespace

ConsoleProgress::ConsoleProgress(std::ostream& out, bool terminal) : out_(out), terminal_(terminal)
{
}

void ConsoleProgress::setOverallPosition(int position)
{
    overall_ = position;
    show();
}

void ConsoleProgress::setFilePosition(int position)
{
    file_ = position;
    show();
}

// The extraction reports a position for every 1,024-byte block; only a changed line is written.
void ConsoleProgress::show()
{
    const std::pair<int, int> positions{overall_, terminal_ ? file_ : file_ / LogStep * LogStep};
    if (shown_ == positions)
        return;
    shown_ = positions;
    const std::string text = "mkpackage: extracting, files " + std::to_string(positions.first) + "%, current file " +
                             std::to_string(positions.second) + "%";
    if (terminal_)
        out_ << '\r' << text << std::flush;
    else
        out_ << text << '\n';
}

ConsoleProgress::~ConsoleProgress()
{
    if (terminal_ && shown_)
        out_ << '\n';
}

}  // namespace mkpackage

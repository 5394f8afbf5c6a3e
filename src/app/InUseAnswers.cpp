/*
 * Decides what happens when other applications hold needed files. The wizard asks the user in a
 * window; other display modes either answer Close once or throw FilesHeld.
 */
#include "app/InUseAnswers.h"

#include "ui/Application.h"
#include "windows/FilesInUse.h"

namespace setup {

namespace {

const char* answerName(install::InUseAnswer answer)
{
    switch (answer) {
    case install::InUseAnswer::Close: return "close them and continue";
    case install::InUseAnswer::Retry: return "retry";
    case install::InUseAnswer::Leave: return "cancel";
    }
    return "cancel";
}

}  // namespace

InUseAnswers::InUseAnswers(ui::Application& application, Display display, bool closeSwitch, RunLog& log)
    : application_(application), display_(display), closeSwitch_(closeSwitch), log_(log)
{
}

install::InUseAnswer InUseAnswers::answer(const platform::FilesInUse& inUse)
{
    log_.write("Files " + install::filesInUseText(inUse));
    // The unattended branch may throw, and then no answer line follows the question in the log.
    const install::InUseAnswer answer = display_ == Display::Wizard ? askUser(inUse) : answerUnattended(inUse);
    log_.write(std::string("Answer: ") + answerName(answer));
    return answer;
}

install::InUseAnswer InUseAnswers::askUser(const platform::FilesInUse& inUse)
{
    // The application takes the window over; only a plain pointer is kept, so later questions
    // reuse it.
    if (!window_)
        window_ = &application_.createForm(std::make_unique<TFilesInUse>(application_));
    return window_->ask(inUse);
}

// Closing is tried once: applications still holding the files afterwards refused to close, and
// nobody is there to close them by hand.
install::InUseAnswer InUseAnswers::answerUnattended(const platform::FilesInUse& inUse)
{
    const std::string held = "Files " + install::filesInUseText(inUse);
    if (!closeSwitch_)
        throw install::FilesHeld(held + "; close them, or start the run with /CLOSEAPPLICATIONS");
    // With no application listed there is nothing to close. closedOnce_ lasts as long as this
    // object, so a second question throws even if it concerns other files.
    if (inUse.applications.empty() || closedOnce_)
        throw install::FilesHeld(held + "; the applications could not be closed");
    closedOnce_ = true;
    return install::InUseAnswer::Close;
}

}  // namespace setup

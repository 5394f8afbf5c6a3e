#pragma once

#include "app/CommandLine.h"
#include "app/RunLog.h"
#include "install/FilesInUseCheck.h"

namespace ui {
class Application;
}

namespace setup {

class TFilesInUse;

// How a run answers when other applications hold files that it must change: the user in the
// files-in-use window, with the wizard; in an unattended run, the switch /CLOSEAPPLICATIONS,
// without which the run stops (FilesHeld). The log has the question and the answer either way.
class InUseAnswers {
public:
    InUseAnswers(ui::Application& application, Display display, bool closeSwitch, RunLog& log);

    install::InUseAnswer answer(const platform::FilesInUse& inUse);

private:
    install::InUseAnswer askUser(const platform::FilesInUse& inUse);
    install::InUseAnswer answerUnattended(const platform::FilesInUse& inUse);

    ui::Application& application_;
    const Display display_;
    const bool closeSwitch_;
    RunLog& log_;
    // Made when first needed, then shown again for every question.
    TFilesInUse* window_ = nullptr;
    bool closedOnce_ = false;
};

}  // namespace setup

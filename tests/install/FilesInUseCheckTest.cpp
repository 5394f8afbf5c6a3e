#include "install/FilesInUseCheck.h"

#include "HostTempFolder.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>

namespace {

using install::InUseAnswer;

// A machine whose programs ignore the request to close, as one with unsaved work may.
class RefusingToClose : public platform::sim::SimPlatform {
public:
    using SimPlatform::SimPlatform;
    void closeApplications(const std::vector<std::string>&) override { ++closeRequests; }
    int closeRequests = 0;
};

// Gives the answers in order; a retry comes after the user has closed the program when told so.
class ScriptedQuestion : public install::InUseQuestion {
public:
    ScriptedQuestion(RefusingToClose& machine, std::deque<InUseAnswer> answers, bool userClosesOnRetry)
        : machine_(machine), answers_(std::move(answers)), userClosesOnRetry_(userClosesOnRetry)
    {
    }
    InUseAnswer askAboutFilesInUse(const platform::FilesInUse&) override
    {
        ++asked;
        const InUseAnswer answer = answers_.front();
        answers_.pop_front();
        if (answer == InUseAnswer::Retry && userClosesOnRetry_)
            machine_.releaseFile("C:\\App\\app.dll");
        return answer;
    }
    int asked = 0;

private:
    RefusingToClose& machine_;
    std::deque<InUseAnswer> answers_;
    bool userClosesOnRetry_;
};

platform::sim::SimSettings machineOver(const HostTempFolder& host)
{
    platform::sim::SimSettings settings;
    settings.drives['c'].hostFolder = host.folder("c");
    std::ofstream(host.folder("c/App") + "/app.dll") << "dll";
    return settings;
}

// The question is asked again as long as the file is held, whatever was answered before; a user
// who leaves after closing was asked still has programs to be started again.
TEST(FreeFilesInUse, AsksUntilTheFilesAreFreeOrTheUserLeaves)
{
    const struct {
        const char* what;
        bool held;
        std::deque<InUseAnswer> answers;
        bool userClosesOnRetry;
        int asked;
        int closeRequests;
        bool left;
        bool closedApplications;
    } cases[] = {
        {"nothing held", false, {}, false, 0, 0, false, false},
        {"retry after the user closed it", true, {InUseAnswer::Retry}, true, 1, 0, false, false},
        {"retry while it still runs, then leave", true, {InUseAnswer::Retry, InUseAnswer::Leave}, false, 2, 0, true,
         false},
        {"close refused, then leave", true, {InUseAnswer::Close, InUseAnswer::Leave}, false, 2, 1, true, true},
        {"close refused, then the user closes it", true, {InUseAnswer::Close, InUseAnswer::Retry}, true, 2, 1, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HostTempFolder host("files-in-use-check");
        RefusingToClose machine(machineOver(host));
        if (c.held)
            machine.holdFile("C:\\App\\app.dll", "Editor");
        ScriptedQuestion question(machine, c.answers, c.userClosesOnRetry);

        const auto freed = install::freeFilesInUse(machine, question, {"C:\\App\\app.dll"});

        EXPECT_EQ(question.asked, c.asked);
        EXPECT_EQ(machine.closeRequests, c.closeRequests);
        EXPECT_EQ(freed.left, c.left);
        EXPECT_EQ(freed.closedApplications, c.closedApplications);
    }
}

}  // namespace

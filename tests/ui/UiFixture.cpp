/*
 * Builds the headless application for the user interface tests and plays its user from two queues,
 * one of actions and one of box answers. The backend asks the user for the next step and writes to
 * the transcript, which transcriptLines splits for comparison.
 */
#include "UiFixture.h"

void UiFixture::User::act(ui::Application& application, ui::Form& waitingIn)
{
    if (actions.empty())
        throw OutOfActions{};
    // Taken out of the queue before it is called, so an action that opens another modal loop finds
    // the next action there and not itself.
    auto next = actions.front();
    actions.erase(actions.begin());
    next(application, waitingIn);
}

// Answers go out in the order they were queued, whatever the kind of box.
ui::BoxAnswer UiFixture::User::answer(ui::BoxKind)
{
    if (answers.empty())
        throw OutOfActions{};
    const auto next = answers.front();
    answers.erase(answers.begin());
    return next;
}

UiFixture::UiFixture()
{
    // The directory list tests expect exactly these folders.
    std::filesystem::create_directories(hostRoot / "Program files" / "Demo");
    platform::sim::SimSettings settings;
    settings.drives['C'].hostFolder = hostRoot.string();
    settings.currentDirectory = "C:\\";
    // Built in the order of need: the application takes references to the backend and the
    // platform, so both must exist first.
    platform = std::make_unique<platform::sim::SimPlatform>(settings);
    backend = std::make_unique<ui::headless::HeadlessBackend>(transcript, user);
    application = std::make_unique<ui::Application>(*backend, *platform);
    application->setTitle("Title");
}

std::vector<std::string> UiFixture::transcriptLines() const
{
    std::vector<std::string> lines;
    std::istringstream in(transcript.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

ui::FormLayout testFormLayout(const char* name)
{
    using namespace ui;
    using namespace ui::layout;
    static constexpr ControlLayout controls[] = {
        button("First").sized(75, 25).showing("&First"),
        button("Second").at(80, 0).sized(75, 25).showing("&Second"),
        label("Status").at(0, 40).showing("idle"),
        progressBar("Bar").at(0, 60).sized(100, 16),
        directoryList("List").at(0, 80).sized(100, 100).tiedTo("Path"),
        label("Path").at(0, 180).sized(66, 0),
    };
    // Differs from the order of the controls on purpose, so that tests can tell which of the two
    // decides the first focus.
    static constexpr const char* focusOrder[] = {"Second", "First"};
    return form(name)
        .titled("Test window")
        .clientSize(200, 100)
        .inFont(Font{"MS Sans Serif", 11})
        .holding(controls)
        .focusOrder(focusOrder);
}

#include "UiFixture.h"


void UiFixture::User::act(ui::Application& application, ui::Form& waitingIn)
{
    if (actions.empty())
        throw OutOfActions{};
    auto next = actions.front();
    actions.erase(actions.begin());
    next(application, waitingIn);
}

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
    std::filesystem::create_directories(hostRoot / "Program files" / "Demo");
    platform::sim::SimSettings settings;
    settings.drives['C'].hostFolder = hostRoot.string();
    settings.currentDirectory = "C:\\";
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

ui::FormLayout testFormLayout(const std::string& name)
{
    using namespace ui;
    return FormLayout{
        name,
        "Test window",
        200,
        100,
        BorderIcons::Standard,
        Color::Default,
        false,
        Font{"MS Sans Serif", 11},
        {
            {"First", ControlKind::Button, "", {0, 0, 75, 25}, "&First"},
            {"Second", ControlKind::Button, "", {80, 0, 75, 25}, "&Second"},
            {"Status", ControlKind::Label, "", {0, 40, 0, 0}, "idle"},
            {"Bar", ControlKind::ProgressBar, "", {0, 60, 100, 16}},
            {"List", ControlKind::DirectoryList, "", {0, 80, 100, 100}, "", std::nullopt, 0, Color::Default, "Path"},
            {"Path", ControlKind::Label, "", {0, 180, 66, 0}, ""},
        },
        {"Second", "First"},
    };
}

#pragma once

#include "HostTempFolder.h"
#include "platform/sim/SimPlatform.h"
#include "ui/Application.h"
#include "ui/headless/HeadlessBackend.h"

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// A headless application over a simulated drive C, with a user whose actions are functions
// and whose answers to message boxes are queued in advance.
class UiFixture {
public:
    class User : public ui::headless::User {
    public:
        std::vector<std::function<void(ui::Application&, ui::Form&)>> actions;
        std::vector<ui::BoxAnswer> answers;

        void act(ui::Application& application, ui::Form& waitingIn) override;
        void actWhileBusy(ui::Application&, ui::Form&, std::int64_t) override {}
        ui::BoxAnswer answer(ui::BoxKind kind) override;
    };

    // Unwinds out of a loop when the user has nothing left to do.
    struct OutOfActions {};

    UiFixture();

    std::vector<std::string> transcriptLines() const;

    // First, so that it goes last, after the application that uses it.
    HostTempFolder host{"ui-test"};
    const std::filesystem::path& hostRoot = host.path();
    std::ostringstream transcript;
    User user;
    std::unique_ptr<platform::sim::SimPlatform> platform;
    std::unique_ptr<ui::headless::HeadlessBackend> backend;
    std::unique_ptr<ui::Application> application;
};

// A window with one control of each kind that has behaviour, for exercising the library.
ui::FormLayout testFormLayout(const char* name);

class TestForm : public ui::Form {
public:
    TestForm(ui::Application& application, const ui::FormLayout& layout) : Form(application, layout) {}

    ui::Button& First = control<ui::Button>("First");
    ui::Button& Second = control<ui::Button>("Second");
    ui::Label& Status = control<ui::Label>("Status");
};

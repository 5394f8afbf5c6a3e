#pragma once

#include "ui/Backend.h"
#include "ui/Form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace ui {

// The program's windows, its message loop and its message boxes.
class Application {
public:
    Application(Backend& backend, platform::Platform& platform);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Backend& backend() const { return backend_; }
    platform::Platform& platform() const { return platform_; }

    // The caption of every information and error box.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }

    // Takes ownership of a newly made window and runs its creation handler. An error in the
    // handler is shown in the error box and creation goes on. The first window is the main one.
    template <class F>
    F& createForm(std::unique_ptr<F> form)
    {
        F& created = *form;
        adopt(std::move(form));
        return created;
    }

    std::vector<Form*> forms() const;
    Form* findForm(const std::string& name) const;

    // Shows the main window and handles the user's actions until terminate() is called.
    void run();
    // Marks the application to end once the running handler returns.
    void terminate() { terminated_ = true; }
    bool terminated() const { return terminated_; }

    // Runs an event handler. An error that leaves it ends the handler and is shown in the
    // error box; the program goes on.
    void dispatch(const std::function<void()>& handler);

    void showInformation(const std::string& text);
    // A question with the caption "Confirm"; true for "Yes".
    bool confirm(const std::string& text);
    // The error box: the error's message with a full stop added if it has none.
    void showError(const std::exception& error);

private:
    void adopt(std::unique_ptr<Form> form);

    Backend& backend_;
    platform::Platform& platform_;
    std::string title_;
    std::vector<std::unique_ptr<Form>> forms_;
    bool terminated_ = false;
};

}  // namespace ui

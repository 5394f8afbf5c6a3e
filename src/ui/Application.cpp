/*
 * Owns the program's windows and runs the loop that waits for input through the backend. Event
 * handlers go through dispatch, which turns a std::exception into an error box so that the loop
 * carries on. At least one window must exist before run is called, or it returns at once.
 */
#include "ui/Application.h"

namespace ui {

Application::Application(Backend& backend, platform::Platform& platform) : backend_(backend), platform_(platform)
{
}

// Windows are destroyed in the reverse order of their creation.
Application::~Application()
{
    // A vector does not promise the order in which it destroys its elements, so they are popped
    // from the back.
    while (!forms_.empty())
        forms_.pop_back();
}

void Application::adopt(std::unique_ptr<Form> form)
{
    Form& created = *form;
    forms_.push_back(std::move(form));
    if (created.OnCreate)
        dispatch(created.OnCreate);
}

std::vector<Form*> Application::forms() const
{
    std::vector<Form*> result;
    for (const auto& form : forms_)
        result.push_back(form.get());
    return result;
}

Form* Application::findForm(const std::string& name) const
{
    for (const auto& form : forms_)
        if (form->name() == name)
            return form.get();
    return nullptr;
}

void Application::run()
{
    if (forms_.empty())
        return;
    Form& main = *forms_.front();
    main.show();
    // The flag is tested only between waits, so a handler that calls terminate() still runs to its
    // end.
    while (!terminated_)
        backend_.waitForInput(*this, main);
}

void Application::dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error);
    }
}

void Application::showInformation(const std::string& text)
{
    backend_.messageBox(BoxKind::Information, title_, text);
}

bool Application::confirm(const std::string& text)
{
    return backend_.messageBox(BoxKind::Confirmation, "Confirm", text) == BoxAnswer::Yes;
}

void Application::showError(const std::exception& error)
{
    std::string text = error.what();
    // Testing for empty first keeps back() off an empty string; an empty message becomes ".".
    if (text.empty() || text.back() != '.')
        text += '.';
    backend_.messageBox(BoxKind::Error, title_, text);
}

}  // namespace ui

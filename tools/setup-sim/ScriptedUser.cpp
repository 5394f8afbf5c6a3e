/*
 * Plays the user of a simulated setup run by feeding script lines to the program wherever it
 * waits. Lines come in through upcomingAction, which holds one of them back, and are taken and
 * echoed by nextAction. Each waiting point (a window, a running copy, a message box, the elevation
 * prompt) decides which actions fit it, and perform carries out those aimed at windows. A script
 * that runs out or does not fit ends the wait with an exception. startOn has to come before any
 * lock or unlock line is reached, because it sets the machine they change.
 */
#include "ScriptedUser.h"

#include "platform/AsciiCase.h"
#include "platform/Platform.h"
#include "ui/Application.h"
#include "ui/DirectoryList.h"
#include "ui/DriveCombo.h"

#include <algorithm>

namespace setupsim {

namespace {

// Splits "verb rest of line" at the first blank.
std::pair<std::string, std::string> splitAction(const std::string& action)
{
    const auto blank = action.find(' ');
    if (blank == std::string::npos)
        return {action, ""};
    // Only the first blank separates, so "dir C:\My Files" gives "dir" and "C:\My Files" with its
    // blank kept.
    return {action.substr(0, blank), action.substr(blank + 1)};
}

// "Main.Next" gives "Main" and "Next". Without a dot the control name is empty, which dump takes
// to mean the whole window.
std::pair<std::string, std::string> splitQualifiedName(const std::string& name)
{
    const auto dot = name.find('.');
    if (dot == std::string::npos)
        return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Visibility is not asked here, so a dump can print a hidden or disabled window; actions of the
// user go through reachableForm instead.
ui::Form& formNamed(ui::Application& application, const std::string& name)
{
    ui::Form* form = application.findForm(name);
    if (!form)
        throw ScriptError{"no window " + name};
    return *form;
}

// The window must be where a user could reach it.
ui::Form& reachableForm(ui::Application& application, const std::string& name)
{
    ui::Form& form = formNamed(application, name);
    if (!form.visible())
        throw ScriptError{"window " + name + " is hidden"};
    if (!form.enabled())
        throw ScriptError{"window " + name + " is disabled"};
    return form;
}

template <class T>
T& reachableControl(ui::Application& application, const std::string& qualifiedName)
{
    const auto [formName, controlName] = splitQualifiedName(qualifiedName);
    ui::Form& form = reachableForm(application, formName);
    // The cast gives null for a control of another kind as well as for a missing one, so both end
    // in the same error.
    T* control = dynamic_cast<T*>(form.findControl(controlName));
    if (!control)
        throw ScriptError{"window " + formName + " has no such control " + controlName};
    if (!control->acceptsInput())
        throw ScriptError{"control " + qualifiedName + " is disabled or hidden"};
    return *control;
}

// The one control of kind T on the window that the user can reach, whichever window that is.
template <class T>
T& reachableControlOfKind(ui::Application& application, const std::string& what)
{
    for (ui::Form* form : application.forms()) {
        if (!form->visible() || !form->enabled())
            continue;
        for (const auto& control : form->controls()) {
            T* found = dynamic_cast<T*>(control.get());
            if (found && found->acceptsInput())
                return *found;
        }
    }
    throw ScriptError{"no window with a " + what + " is open"};
}

// The byte count of an "after" action.
std::int64_t byteCount(const std::string& text)
{
    // Eighteen digits stay below 10^18, which std::stoll takes without overflow. Signs, blanks and
    // an empty text are refused.
    const bool digits = !text.empty() && text.size() <= 18 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        throw ScriptError{"after takes a byte count: " + text};
    return std::stoll(text);
}

ui::Key keyNamed(const std::string& name)
{
    static const std::pair<const char*, ui::Key> keys[] = {
        {"Tab", ui::Key::Tab},    {"Shift+Tab", ui::Key::ShiftTab}, {"Enter", ui::Key::Enter},
        {"Esc", ui::Key::Escape}, {"Ctrl+A", ui::Key::SelectAll},   {"Ctrl+C", ui::Key::Copy},
    };
    for (const auto& [keyName, key] : keys)
        if (name == keyName)
            return key;
    throw ScriptError{"unknown key: " + name};
}

// Leaves bevels and panels out of the dump of a whole window; a dump that names one still prints
// it.
bool dumps(const ui::Control& control)
{
    return control.kind() != ui::ControlKind::Bevel && control.kind() != ui::ControlKind::Panel;
}

}  // namespace

ScriptedUser::ScriptedUser(std::istream& script, std::ostream& transcript) : script_(script), transcript_(transcript)
{
}

// Reads on only while no action is held, so repeated calls return the same one until nextAction
// takes it. The result refers to the member itself and loses its value at that moment, so callers
// copy what they need first.
const std::optional<std::string>& ScriptedUser::upcomingAction()
{
    std::string line;
    while (!upcoming_ && std::getline(script_, line)) {
        // std::getline leaves the carriage return of a script with Windows line ends, which would
        // otherwise become part of the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        upcoming_ = line.substr(first);
    }
    return upcoming_;
}

std::optional<std::string> ScriptedUser::nextAction()
{
    // This has to be a copy, because the next line empties the member.
    auto action = upcomingAction();
    upcoming_.reset();
    if (action)
        transcript_ << "> " << *action << '\n';
    return action;
}

// Dumps and lock changes are carried out in passing; the first other action goes to perform and
// ends the wait, so the program can react before the next line is taken.
void ScriptedUser::act(ui::Application& application, ui::Form& waitingIn)
{
    for (;;) {
        const auto action = nextAction();
        if (!action) {
            transcript_ << "idle " << waitingIn.name() << '\n';
            throw ScriptEnded{};
        }
        if (splitAction(*action).first == "after")
            throw ScriptError{"nothing is being copied"};
        if (!aside(application, *action)) {
            perform(application, waitingIn, *action);
            return;
        }
    }
}

void ScriptedUser::actWhileBusy(ui::Application& application, ui::Form& busy, std::int64_t progress)
{
    // Called for every kilobyte copied: the common case, no "after" ahead, must stay cheap.
    while (const auto& upcoming = upcomingAction()) {
        // Any other action is meant for a later wait, so it stays held and the copy goes on.
        if (upcoming->rfind("after ", 0) != 0)
            return;
        // "after 2048 click Main.Cancel" splits into the count "2048" and the action "click
        // Main.Cancel". Both are copies and outlive the call to nextAction below.
        const auto [count, action] = splitAction(upcoming->substr(6));
        // With a count of 2048, a call at 1024 leaves the line held, and the first call at 2048 or
        // beyond takes it. Several lines that are due run in one call, in script order.
        if (progress < byteCount(count))
            return;
        nextAction();
        if (!aside(application, action))
            perform(application, busy, action);
    }
}

// A confirmation takes yes or no, every other kind of box only ok. A dump or lock line is carried
// out and the box goes on waiting, provided an application has been attached.
ui::BoxAnswer ScriptedUser::answer(ui::BoxKind kind)
{
    for (;;) {
        const auto action = nextAction();
        if (!action) {
            transcript_ << "idle box\n";
            throw ScriptEnded{};
        }
        if (application_ && aside(*application_, *action))
            continue;
        const bool question = kind == ui::BoxKind::Confirmation;
        if (question && *action == "yes")
            return ui::BoxAnswer::Yes;
        if (question && *action == "no")
            return ui::BoxAnswer::No;
        if (!question && *action == "ok")
            return ui::BoxAnswer::Ok;
        throw ScriptError{"a message box is open; it takes " + std::string(question ? "yes or no" : "ok")};
    }
}

// The second word is returned unchanged. SimProcess starts nothing on "no", and runs the new
// process as a standard user on "unelevated".
std::string ScriptedUser::answerElevation()
{
    const auto action = nextAction();
    if (!action) {
        transcript_ << "idle prompt\n";
        throw ScriptEnded{};
    }
    const auto [verb, answer] = splitAction(*action);
    if (verb != "elevate" || (answer != "yes" && answer != "no" && answer != "unelevated"))
        throw ScriptError{"the elevation prompt is open; it takes elevate yes, elevate no or elevate unelevated"};
    return answer;
}

void ScriptedUser::startOn(platform::sim::SimPlatform& machine)
{
    // Set before the loop, since changeMachine works on this pointer.
    machine_ = &machine;
    while (const auto& upcoming = upcomingAction()) {
        const auto verb = splitAction(*upcoming).first;
        // The first other action ends the start-up part and stays held for the program's first
        // wait.
        if (verb != "lock" && verb != "unlock")
            return;
        changeMachine(*nextAction());
    }
}

bool ScriptedUser::aside(ui::Application& application, const std::string& action)
{
    // Both return false for a verb that is not theirs and throw when their own verb has a bad
    // argument, so false here means the action is still to be carried out.
    return dump(application, action) || changeMachine(action);
}

bool ScriptedUser::changeMachine(const std::string& action)
{
    const auto [verb, argument] = splitAction(action);
    if (verb == "unlock") {
        machine_->releaseFile(argument);
        return true;
    }
    if (verb != "lock")
        return false;
    // Split at the last blank, because the path may contain blanks and the program name may not:
    // "C:\My Files\a.txt Editor" gives the path "C:\My Files\a.txt" and the name "Editor". A
    // missing path or name is an error.
    const auto blank = argument.rfind(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 == argument.size())
        throw ScriptError{"lock takes a path and the name of the program that holds it: " + argument};
    const std::string path = argument.substr(0, blank);
    // A program can hold only a file that exists.
    const auto attributes = machine_->attributes(path);
    if (!attributes || (*attributes & platform::Platform::DirectoryAttribute) != 0)
        throw ScriptError{"no file " + path + " to lock"};
    machine_->holdFile(path, argument.substr(blank + 1));
    return true;
}

bool ScriptedUser::dump(ui::Application& application, const std::string& action)
{
    const auto [verb, argument] = splitAction(action);
    if (verb != "dump")
        return false;
    const auto [formName, controlName] = splitQualifiedName(argument);
    const ui::Form& form = formNamed(application, formName);
    if (!controlName.empty()) {
        const ui::Control* control = form.findControl(controlName);
        if (!control)
            throw ScriptError{"window " + formName + " has no such control " + controlName};
        transcript_ << argument << " = " << control->displayText() << '\n';
        return true;
    }
    transcript_ << form.name() << " = " << form.caption() << '\n';
    for (const auto& control : form.controls())
        if (dumps(*control))
            transcript_ << form.name() << '.' << control->name() << " = " << control->displayText() << '\n';
    return true;
}

void ScriptedUser::perform(ui::Application& application, ui::Form& focused, const std::string& action)
{
    const auto [verb, argument] = splitAction(action);
    if (verb == "key") {
        // As on Windows, a key that the window does not answer goes to the focused control,
        // which takes no other key here.
        focused.pressKey(keyNamed(argument));
    } else if (verb == "click") {
        reachableControl<ui::Button>(application, argument).click();
    } else if (verb == "yes" || verb == "no" || verb == "ok") {
        // These answers are taken by answer while a box is open; reaching this point means that
        // none is.
        throw ScriptError{"no message box is open"};
    } else if (verb == "elevate") {
        throw ScriptError{"no elevation prompt is open"};
    } else if (verb == "dir") {
        // The list is looked up before the path is checked, so without a reachable list that is
        // the error reported, even for a wrong path.
        auto& list = reachableControlOfKind<ui::DirectoryList>(application, "directory list");
        if (!application.platform().directoryExists(argument))
            throw ScriptError{"no directory " + argument};
        list.open(argument);
    } else if (verb == "drive") {
        auto& drives = reachableControlOfKind<ui::DriveCombo>(application, "drive selector");
        const auto letters = drives.drives();
        // An argument that is not exactly one character becomes 0, which stands for no drive; "D"
        // is looked up as 'd'.
        const char letter = argument.size() == 1 ? platform::lowerAscii(argument[0]) : 0;
        if (std::find(letters.begin(), letters.end(), letter) == letters.end())
            throw ScriptError{"no drive " + argument};
        drives.choose(letter);
    } else if (verb == "close") {
        ui::Form& form = reachableForm(application, argument);
        // A window without a close box can still be closed if it has a handler for the close
        // request.
        if (!form.hasCloseBox() && !form.OnCloseRequest)
            throw ScriptError{"window " + argument + " has no close box"};
        form.closeBox();
    } else {
        throw ScriptError{"unknown action: " + action};
    }
}

}  // namespace setupsim

#pragma once

#include "platform/sim/SimPlatform.h"
#include "ui/headless/HeadlessBackend.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace setupsim {

// The script has no more actions: the run ends where the program waits. Not a std::exception,
// so that no handler's error box catches it.
struct ScriptEnded {};

// An action that does not fit what is on screen.
struct ScriptError {
    std::string why;
};

// A user who follows a script, one action per line:
//   click FORM.CONTROL | yes | no | ok | dir PATH | drive L | close FORM | dump FORM[.CONTROL]
//   after BYTES ACTION   ACTION while the copy runs, once BYTES bytes of the data file are copied
//   elevate yes | elevate no | elevate unelevated   the answer to an elevation prompt
//   key NAME             a key pressed in the window that has the focus: Tab, Shift+Tab, Enter,
//                        Esc, Ctrl+A, Ctrl+C
//   lock PATH APPNAME    another program, APPNAME (one word), holds the file PATH open
//   unlock PATH          that program lets go of PATH
// Lock and unlock lines before the first other action take effect at start-up, before the
// program runs; later ones when the script reaches them, like a dump, without being the user's
// answer to anything.
// Blank lines and lines starting with "#" are skipped. Each action taken is echoed as "> ACTION".
class ScriptedUser : public ui::headless::User {
public:
    ScriptedUser(std::istream& script, std::ostream& transcript);

    // The application whose windows the actions name; set before the program starts.
    void attach(ui::Application& application) { application_ = &application; }

    // Takes the lock and unlock lines at the script's start on `machine`, where the later ones
    // will go too.
    void startOn(platform::sim::SimPlatform& machine);

    void act(ui::Application& application, ui::Form& waitingIn) override;
    void actWhileBusy(ui::Application& application, ui::Form& busy, std::int64_t progress) override;
    ui::BoxAnswer answer(ui::BoxKind kind) override;

    // How the user answers the elevation prompt: "yes" (elevated), "no" (refused) or
    // "unelevated" (UAC is off, so the program starts again without elevation).
    std::string answerElevation();

private:
    // The next action, echoed; nothing when the script has run out.
    std::optional<std::string> nextAction();
    // The next action, not yet taken; nothing when the script has run out.
    const std::optional<std::string>& upcomingAction();
    // Prints the texts of a window or a control; false when the action is not a dump.
    bool dump(ui::Application& application, const std::string& action);
    // Carries out a lock or unlock line on the machine; false for any other action.
    bool changeMachine(const std::string& action);
    // Prints or changes what the action asks without answering the program; false otherwise.
    bool aside(ui::Application& application, const std::string& action);
    // Carries out `action` while `focused` is the window that has the keyboard focus.
    void perform(ui::Application& application, ui::Form& focused, const std::string& action);

    std::istream& script_;
    std::ostream& transcript_;
    ui::Application* application_ = nullptr;
    platform::sim::SimPlatform* machine_ = nullptr;
    std::optional<std::string> upcoming_;
};

}  // namespace setupsim

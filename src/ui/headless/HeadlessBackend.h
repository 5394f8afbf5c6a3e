#pragma once

#include "ui/Backend.h"

#include <map>
#include <ostream>
#include <string>

namespace ui::headless {

// The user of a headless program: whoever decides the next action, e.g. a script.
class User {
public:
    virtual ~User() = default;

    // Carries out the user's next action while `waitingIn`'s loop waits. Throws when the user
    // has nothing more to do.
    virtual void act(Application& application, Form& waitingIn) = 0;

    // Acts, if the user means to, while the program is busy in window `busy`; `progress`
    // counts the work done so far.
    virtual void actWhileBusy(Application& application, Form& busy, std::int64_t progress) = 0;

    // Answers the message box that has just opened.
    virtual BoxAnswer answer(BoxKind kind) = 0;
};

// A window system without windows: what the program shows is written to a transcript, one
// event per line, and what the user does comes from a User.
//   show FORM / hide FORM            a window becomes visible or hidden
//   caption FORM TEXT                the program sets a window's caption
//   text FORM.CONTROL TEXT           the program sets a label's or button's caption
//   progress FORM.CONTROL N          a progress bar's position changes
//   clipboard TEXT                   a text box's selection is copied (its lines joined by "\n")
//   box info|confirm|error [CAPTION] TEXT   a message box opens
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(std::ostream& transcript, User& user);

    std::unique_ptr<FormPeer> createForm(Form& form) override;
    void waitForInput(Application& application, Form& waitingIn) override;
    void keepAlive(Application& application, Form& busy, std::int64_t progress) override;
    BoxAnswer messageBox(BoxKind kind, const std::string& caption, const std::string& text) override;

    std::ostream& transcript() { return transcript_; }

    // How often a window ("FORM") or control ("FORM.CONTROL") was really painted.
    int paintCount(const std::string& name) const;
    void countPaint(const std::string& name) { ++paints_[name]; }

private:
    std::ostream& transcript_;
    User& user_;
    std::map<std::string, int> paints_;
};

}  // namespace ui::headless

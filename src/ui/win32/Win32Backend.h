#pragma once

#include "ui/Backend.h"
#include "ui/win32/FontCache.h"
#include "ui/win32/Palette.h"
#include "ui/win32/WindowClass.h"

#include <windows.h>

#include <vector>

namespace ui::win32 {

class FormWindow;

// The class library on Windows itself: each form is a top-level window and each control a
// child window or a shape drawn by its container, through the system's wide ("W") calls.
// Needs the common controls initialized (the progress bar) before the first form is made.
class Win32Backend final : public Backend {
public:
    // `icon` is the program's, shown in the taskbar and the task switcher; null for the system's.
    explicit Win32Backend(HICON icon);
    ~Win32Backend() override;

    std::unique_ptr<FormPeer> createForm(Form& form) override;
    // Takes one message from the queue and hands it to its window; the keyboard's dialog keys
    // (Tab, Enter, Esc, Ctrl+A and Ctrl+C in a text box) go to the portable window
    // (Form::pressKey), and the system's dialog keys (accelerators, arrows) handle the rest for
    // whichever of our windows it is meant for.
    // WM_QUIT, which nothing of ours posts, terminates the application.
    void waitForInput(Application& application, Form& waitingIn) override;
    // Takes every waiting message, but at most once per PumpInterval: a message is then never
    // kept waiting long enough for the system to call the window unresponsive, and the job
    // pays for a clock reading per call.
    void keepAlive(Application& application, Form& busy, std::int64_t progress) override;
    BoxAnswer messageBox(BoxKind kind, const std::string& caption, const std::string& text) override;

    FontCache& fonts() { return fonts_; }
    Brushes& brushes() { return brushes_; }
    const WindowClass& formClass() const { return formClass_; }
    const WindowClass& panelClass() const { return panelClass_; }

    // Called by each form window as it is made and destroyed.
    void adopt(FormWindow& window);
    void forget(FormWindow& window);

    // In milliseconds of the system's tick count, which needs nothing of the C++ library's clocks.
    static constexpr ULONGLONG PumpInterval = 25;

private:
    FormWindow* windowOf(HWND handle) const;
    // Hands a message to its window, through the dialog keys where it is meant for ours.
    void deliver(MSG& message);

    FontCache fonts_;
    Brushes brushes_;
    WindowClass formClass_;
    WindowClass panelClass_;
    std::vector<FormWindow*> windows_;
    ULONGLONG lastPump_ = 0;
};

}  // namespace ui::win32

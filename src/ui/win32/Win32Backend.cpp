#include "ui/win32/Win32Backend.h"

#include "platform/win32/WideText.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/DialogKeys.h"
#include "ui/win32/FormWindow.h"

#include <algorithm>

namespace ui::win32 {

namespace {

UINT boxType(BoxKind kind)
{
    switch (kind) {
    // The information box has just its text, its OK button and the title as caption.
    case BoxKind::Information: return MB_OK;
    case BoxKind::Confirmation: return MB_YESNO | MB_ICONQUESTION;
    case BoxKind::Error: return MB_OK | MB_ICONERROR;
    }
    return MB_OK;
}

}  // namespace

Win32Backend::Win32Backend(HICON icon)
    : formClass_(L"TaviroSetupForm", FormWindow::procedure, icon),
      panelClass_(L"TaviroSetupPanel", FormWindow::procedure, nullptr)
{
}

Win32Backend::~Win32Backend() = default;

std::unique_ptr<FormPeer> Win32Backend::createForm(Form& form)
{
    return std::make_unique<FormWindow>(*this, form);
}

void Win32Backend::waitForInput(Application& application, Form&)
{
    MSG message;
    const BOOL result = GetMessageW(&message, nullptr, 0, 0);
    if (result == 0 || result == -1) {
        application.terminate();
        return;
    }
    deliver(message);
}

void Win32Backend::keepAlive(Application&, Form&, std::int64_t)
{
    if (GetTickCount64() - lastPump_ < PumpInterval)
        return;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the main loop, which ends the program on it once the job is done.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        deliver(message);
    }
    // Measured after the messages, so that a long one (a question box) does not make the next
    // call take them again at once.
    lastPump_ = GetTickCount64();
}

void Win32Backend::deliver(MSG& message)
{
    if (message.hwnd) {
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        if (FormWindow* window = windowOf(root)) {
            // The window answers the dialog keys itself, the same way on every backend; those it
            // leaves (Enter in a list) go on to the system's dialog keys.
            if (const auto key = dialogKey(message); key && window->form().pressKey(*key))
                return;
            if (IsDialogMessageW(root, &message))
                return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

BoxAnswer Win32Backend::messageBox(BoxKind kind, const std::string& caption, const std::string& text)
{
    HWND owner = GetActiveWindow();
    UINT type = boxType(kind) | MB_SETFOREGROUND;
    if (!windowOf(owner) || !IsWindowEnabled(owner)) {
        // Without an owner the box still keeps the user out of our other windows.
        owner = nullptr;
        type |= MB_TASKMODAL;
    }
    const int pressed =
        MessageBoxW(owner, platform::win32::wide(text).c_str(), platform::win32::wide(caption).c_str(), type);
    if (kind != BoxKind::Confirmation)
        return BoxAnswer::Ok;
    // A box that could not be shown counts as "No", which ends nothing.
    return pressed == IDYES ? BoxAnswer::Yes : BoxAnswer::No;
}

void Win32Backend::adopt(FormWindow& window)
{
    windows_.push_back(&window);
}

void Win32Backend::forget(FormWindow& window)
{
    windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
}

FormWindow* Win32Backend::windowOf(HWND handle) const
{
    if (!handle)
        return nullptr;
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [handle](const FormWindow* window) { return window->handle() == handle; });
    return found == windows_.end() ? nullptr : *found;
}

}  // namespace ui::win32

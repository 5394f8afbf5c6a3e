/*
 * Turns a dialog key into a focus move, a button press or a memo command, for a window that is
 * visible and enabled. The result tells the caller whether the key was used; moveFocus() and
 * pressButton() supply it for their keys.
 */
#include "ui/Form.h"

#include "ui/Memo.h"

#include <algorithm>

// How a window answers the keys of every dialog.

namespace ui {

bool Form::pressKey(Key key)
{
    if (!visible_ || !enabled_)
        return false;
    auto* memo = dynamic_cast<Memo*>(focused_);
    switch (key) {
    case Key::Tab: return moveFocus(true);
    case Key::ShiftTab: return moveFocus(false);
    case Key::Enter:
        if (auto* button = dynamic_cast<Button*>(focused_)) {
            button->click();
            return true;
        }
        // Checked before the default button, so Enter in a directory list opens its entry rather
        // than pressing enterButton.
        if (focused_ && focused_->takesEnter())
            return false;
        return pressButton(layout_.enterButton);
    case Key::Escape: return pressButton(layout_.escapeButton);
    case Key::SelectAll:
        if (!memo)
            return false;
        memo->selectAll();
        return true;
    case Key::Copy:
        if (!memo)
            return false;
        memo->copySelection();
        return true;
    }
    return false;
}

bool Form::moveFocus(bool forward)
{
    std::vector<Control*> reachable;
    for (const char* name : layout_.tabOrder)
        if (Control* control = findControl(name); control && control->acceptsInput())
            reachable.push_back(control);
    if (reachable.empty())
        return false;
    if (!forward)
        std::reverse(reachable.begin(), reachable.end());
    // With A, B, C reachable and C focused, Tab wraps to A; for Shift+Tab the order is C, B, A, so
    // C moves to B.
    const auto current = std::find(reachable.begin(), reachable.end(), focused_);
    // From a control outside the order, the first one in the direction of travel.
    const auto next = current == reachable.end() || current + 1 == reachable.end() ? reachable.begin() : current + 1;
    focus(**next);
    return true;
}

bool Form::pressButton(const std::string& name)
{
    if (name.empty())
        return false;
    control<Button>(name).click();
    return true;
}

}  // namespace ui

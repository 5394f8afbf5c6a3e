#pragma once

#include "ui/Control.h"

#include <functional>
#include <vector>

namespace ui {

// A selector of the system's drives. The selected drive is held as a lower-case letter.
class DriveCombo : public Control {
public:
    DriveCombo(Form& form, const ControlLayout& layout);

    char drive() const { return drive_; }
    std::vector<char> drives() const;

    // A user's choice of drive: fires OnChange when it differs. Ignored unless acceptsInput().
    void choose(char letter);

    // Shows the drive of a linked directory list's new directory; fires no event, since the
    // user chose nothing.
    void follow(char letter);

    std::string displayText() const override { return std::string(1, drive_); }
    // Enter takes the drive highlighted in the open list.
    bool takesEnter() const override { return true; }

    std::function<void()> OnChange;

private:
    char drive_;
};

}  // namespace ui

/*
 * Holds the selected drive, which changes by two routes: follow() updates it silently, while
 * choose() also takes the focus and dispatches OnChange.
 */
#include "ui/DriveCombo.h"

#include "platform/AsciiCase.h"
#include "platform/Platform.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

// The selector starts on the drive of the current directory, as the system reports it.
DriveCombo::DriveCombo(Form& form, const ControlLayout& layout)
    : Control(form, layout), drive_(platform::lowerAscii(form.application().platform().currentDirectory().front()))
{
}

std::vector<char> DriveCombo::drives() const
{
    return form().application().platform().drives();
}

void DriveCombo::follow(char letter)
{
    // Lower-cased before the comparison because drive_ is, so 'C' while on 'c' changes nothing.
    letter = platform::lowerAscii(letter);
    if (letter == drive_)
        return;
    drive_ = letter;
    changed(Change::Drive);
}

void DriveCombo::choose(char letter)
{
    letter = platform::lowerAscii(letter);
    if (!acceptsInput() || letter == drive_)
        return;
    // Focus moves first, so OnEnter is dispatched ahead of OnChange.
    form().focus(*this);
    drive_ = letter;
    changed(Change::Drive);
    form().application().dispatch([this] {
        if (OnChange)
            OnChange();
    });
}

}  // namespace ui

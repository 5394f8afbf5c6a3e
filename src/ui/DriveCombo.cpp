#include "ui/DriveCombo.h"

#include "platform/Platform.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <cctype>

namespace ui {

namespace {

char lowerLetter(char letter)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

}  // namespace

// The selector starts on the drive of the current directory, as the system reports it.
DriveCombo::DriveCombo(Form& form, const ControlLayout& layout)
    : Control(form, layout),
      drive_(lowerLetter(form.application().platform().currentDirectory().front()))
{
}

std::vector<char> DriveCombo::drives() const
{
    return form().application().platform().drives();
}

void DriveCombo::follow(char letter)
{
    letter = lowerLetter(letter);
    if (letter == drive_)
        return;
    drive_ = letter;
    changed(Change::Drive);
}

void DriveCombo::choose(char letter)
{
    letter = lowerLetter(letter);
    if (!acceptsInput() || letter == drive_)
        return;
    form().focus(*this);
    drive_ = letter;
    changed(Change::Drive);
    form().application().dispatch([this] {
        if (OnChange)
            OnChange();
    });
}

}  // namespace ui

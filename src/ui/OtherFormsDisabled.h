#pragma once

#include <vector>

namespace ui {

class Form;

// Keeps the user out of every window but one for as long as it lives, as a modal window does:
// the others that were enabled are disabled, and enabled again at the end.
class OtherFormsDisabled {
public:
    explicit OtherFormsDisabled(Form& kept);
    ~OtherFormsDisabled();
    OtherFormsDisabled(const OtherFormsDisabled&) = delete;
    OtherFormsDisabled& operator=(const OtherFormsDisabled&) = delete;

private:
    std::vector<Form*> disabled_;
};

}  // namespace ui

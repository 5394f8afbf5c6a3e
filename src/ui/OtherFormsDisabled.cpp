/*
 * Disables the other enabled windows and remembers just those, so one already disabled by an outer
 * modal loop stays disabled afterwards.
 */
#include "ui/OtherFormsDisabled.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

OtherFormsDisabled::OtherFormsDisabled(Form& kept)
{
    for (Form* other : kept.application().forms()) {
        if (other != &kept && other->enabled()) {
            other->setEnabled(false);
            disabled_.push_back(other);
        }
    }
}

OtherFormsDisabled::~OtherFormsDisabled()
{
    for (Form* form : disabled_)
        form->setEnabled(true);
}

}  // namespace ui

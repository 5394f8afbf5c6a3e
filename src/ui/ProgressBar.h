#pragma once

#include "ui/Control.h"

namespace ui {

// A bar from 0 to 100.
class ProgressBar : public Control {
public:
    using Control::Control;

    int position() const { return position_; }
    // Clamped to 0..100; setting the position it already has changes nothing.
    void setPosition(int position);

    std::string displayText() const override { return std::to_string(position_); }

private:
    int position_ = 0;
};

}  // namespace ui

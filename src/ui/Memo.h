#pragma once

#include "ui/Control.h"

#include <string>
#include <vector>

namespace ui {

// A multi-line text box.
class Memo : public Control {
public:
    Memo(Form& form, const ControlLayout& layout);

    const std::vector<std::string>& lines() const { return lines_; }
    // Replaces line `index`; a line beyond the last is appended.
    void setLine(std::size_t index, const std::string& text);

    // The lines with `separator` between them.
    std::string joined(const std::string& separator) const;

    // The lines joined with the two characters "\n", as transcripts show them.
    std::string displayText() const override { return joined("\\n"); }

private:
    std::vector<std::string> lines_;
};

}  // namespace ui

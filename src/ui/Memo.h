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
    // Replaces the whole text.
    void setLines(std::vector<std::string> lines);

    // The lines with `separator` between them.
    std::string joined(const std::string& separator) const;

    // The lines joined with the two characters "\n", as transcripts show them.
    std::string displayText() const override { return joined("\\n"); }

    // Ctrl+A: selects the whole text. A change of the text clears the selection, as in an edit
    // box of the system.
    void selectAll();
    bool allSelected() const { return allSelected_; }
    // Ctrl+C: the selection to the clipboard. Where the window system keeps its own selection
    // (made with the mouse, say), that is what is copied.
    void copySelection();

private:
    std::vector<std::string> lines_;
    bool allSelected_ = false;
};

}  // namespace ui

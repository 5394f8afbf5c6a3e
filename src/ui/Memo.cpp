/*
 * Keeps a text box's text as separate lines. Edits that alter the text drop the whole-text
 * selection and report the change; identical text returns early and keeps the selection.
 */
#include "ui/Memo.h"

namespace ui {

namespace {

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // The bound includes text.size(), so "a\n" gives "a" and an empty last line, and an empty text
    // gives one empty line.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

Memo::Memo(Form& form, const ControlLayout& layout) : Control(form, layout), lines_(splitLines(layout.text))
{
}

void Memo::setLine(std::size_t index, const std::string& text)
{
    // No padding is added: index 9 in a three-line memo fills index 3.
    if (index >= lines_.size())
        lines_.push_back(text);
    else if (lines_[index] == text)
        return;
    else
        lines_[index] = text;
    allSelected_ = false;
    changed(Change::Lines);
}

void Memo::setLines(std::vector<std::string> lines)
{
    if (lines_ == lines)
        return;
    lines_ = std::move(lines);
    allSelected_ = false;
    changed(Change::Lines);
}

void Memo::selectAll()
{
    allSelected_ = true;
    changed(Change::Selection);
}

void Memo::copySelection()
{
    // Before a peer is attached, nothing is copied.
    if (peer())
        peer()->copySelection();
}

std::string Memo::joined(const std::string& separator) const
{
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += separator;
        text += lines_[i];
    }
    return text;
}

}  // namespace ui

#include "ui/ProgressBar.h"

#include <algorithm>

namespace ui {

void ProgressBar::setPosition(int position)
{
    // Clamped before the comparison, so 150 on a full bar reports no change.
    position = std::clamp(position, 0, 100);
    if (position_ == position)
        return;
    position_ = position;
    changed(Change::Position);
}

}  // namespace ui

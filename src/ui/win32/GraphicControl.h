#pragma once

#include "ui/Backend.h"
#include "ui/win32/Site.h"

#include <string>

namespace ui::win32 {

// A label or a bevel: no window of its own, but drawn by its container beneath the child
// windows, in the layout's order. So a transparent label shows the label it is drawn over, as
// the progress window's shadowed title needs, and a bevel framing labels does not hide them.
class GraphicControl final : public ControlPeer {
public:
    GraphicControl(const Site& site, Control& control);
    ~GraphicControl() override;

    // The area on the container is invalidated, as it was and as it is now.
    void changed(Change what) override;
    void paint() override;
    void focus() override {}

    HWND container() const { return site_.container; }
    void draw(HDC context) const;
    // The form's density changed: the area is measured again; the form redraws it.
    void densityChanged();

private:
    // A label whose width or height is 0 takes its text's.
    RECT area() const;
    const std::string& labelText() const;
    void drawLabel(HDC context, const RECT& area) const;

    Site site_;
    Control& control_;
    RECT shown_;  // the area as last laid out, which the container shows
};

}  // namespace ui::win32
